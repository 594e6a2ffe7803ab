/* Human resources: generators for the tables that lacked one, keys for the
   rows inserted without one, and the forms of the simple tables. */
create sequence G_SINDICATOS;
create sequence G_HORARIOS;
create sequence G_BENEFICIOS;
create sequence G_QUALIFICACAOPROFISSIONAL;
create sequence G_DEPENDENTES;
create sequence G_EXPERIENCIAFUNCIONARIO;
create sequence G_QUALIFICACOESFUNCIONARIO;
create sequence G_TREINAMENTOSFUNCIONARIO;
create sequence G_OCORRENCIASFUNCIONARIO;
create sequence G_AFASTAMENTOSFUNCIONARIO;
create sequence G_BENEFICIOSFUNCIONARIOS;
create sequence G_ATRIBUTOSCARGO;
create sequence G_QUALIFICACOESCARGO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Sindicatos', 'CadSindicatos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Horários', 'CadHorarios' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Qualificação Profissional', 'CadQualificacaoProfissonal' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Benefícios', 'CadBeneficios' from FORMS;

set term ^ ;

create trigger T_SINDICATOS_PK for SINDICATOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_SINDICATOS;
end^

create trigger T_HORARIOS_PK for HORARIOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_HORARIOS;
end^

create trigger T_BENEFICIOS_PK for BENEFICIOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_BENEFICIOS;
end^

create trigger T_QUALIFICACAOPROFISSIONAL_PK for QUALIFICACAOPROFISSIONAL active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_QUALIFICACAOPROFISSIONAL;
end^

create trigger T_DEPENDENTES_PK for DEPENDENTES active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DEPENDENTES;
end^

create trigger T_EXPERIENCIAFUNCIONARIO_PK for EXPERIENCIAFUNCIONARIO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_EXPERIENCIAFUNCIONARIO;
end^

create trigger T_QUALIFICACOESFUNCIONARIO_PK for QUALIFICACOESFUNCIONARIO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_QUALIFICACOESFUNCIONARIO;
end^

create trigger T_TREINAMENTOSFUNCIONARIO_PK for TREINAMENTOSFUNCIONARIO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_TREINAMENTOSFUNCIONARIO;
end^

create trigger T_OCORRENCIASFUNCIONARIO_PK for OCORRENCIASFUNCIONARIO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_OCORRENCIASFUNCIONARIO;
end^

create trigger T_AFASTAMENTOSFUNCIONARIO_PK for AFASTAMENTOSFUNCIONARIO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_AFASTAMENTOSFUNCIONARIO;
end^

create trigger T_BENEFICIOSFUNCIONARIOS_PK for BENEFICIOSFUNCIONARIOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_BENEFICIOSFUNCIONARIOS;
end^

create trigger T_ATRIBUTOSCARGO_PK for ATRIBUTOSCARGO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ATRIBUTOSCARGO;
end^

create trigger T_QUALIFICACOESCARGO_PK for QUALIFICACOESCARGO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_QUALIFICACOESCARGO;
end^

set term ; ^
