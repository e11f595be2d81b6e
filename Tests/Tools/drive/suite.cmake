add_dependencies(${suite} drive)
