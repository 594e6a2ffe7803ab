/* The rented item's history of shipment and return invoice items, whose
   right reads the rental module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Histórico de Locação', 'CadHistoricoItemLocacao'
  from FORMS;
