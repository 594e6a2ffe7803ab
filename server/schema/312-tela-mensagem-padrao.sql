/* The standard messages' form: the key of a new message, after the messages already kept. */
create sequence G_MENSAGEMPADRAO;

set term ^ ;
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) from MENSAGEMPADRAO into :ULTIMO;
  ULTIMO = gen_id(G_MENSAGEMPADRAO, :ULTIMO);
end^
set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Mensagem Padrão', 'CadMensagemPadrao' from FORMS;
