/* The requisition control: its rights row, whose access right opens its
   module and whose change right accepts the control lines it saves (a
   control line appended without a key takes one from script 929's trigger). */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Controle de Requisição', 'CadControleRequisicao' from FORMS;
