/* The user's own outgoing mail account. ENVIOEMAILSENHA is a secret: its
   earlier form is the clear text, the encrypted form is read as well. */
alter table USUARIOS
  add ENVIOEMAILCONTA varchar(200),
  add ENVIOEMAILHOST varchar(200),
  add ENVIOEMAILNOME varchar(200),
  add ENVIOEMAILPORTA integer,
  add ENVIOEMAILSENHA varchar(500),
  add ENVIOEMAILUSASSL varchar(1),
  add ENVIOEMAILUSATLS varchar(1),
  add ENVIOEMAILUSUARIO varchar(200);
