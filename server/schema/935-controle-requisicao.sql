/* The requisition control: its rights row, whose access right opens its
   module and whose change right accepts the control lines it saves, and the
   key of a control line the form appends without one. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Controle de Requisição', 'CadControleRequisicao' from FORMS;

set term ^ ;

create trigger T_CONTROLEREQUISICAO_PK for CONTROLEREQUISICAO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_CONTROLEREQUISICAO;
end^

set term ; ^
