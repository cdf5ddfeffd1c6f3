var probe = 'bundle';
