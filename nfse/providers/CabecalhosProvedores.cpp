// The object whose build compiles the providers' common headers.
