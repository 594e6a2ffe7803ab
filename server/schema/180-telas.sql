/* The screens of this version that check the user's rights when they open:
   the rights of a user or group are kept per screen, by its internal name,
   and a screen without its row here cannot be opened. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (1, 2, 'N', 'Data de Faturamento', 'DataFaturamento');
