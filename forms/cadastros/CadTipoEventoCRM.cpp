// The CRM event types of the company scope and the standard tasks each
// generates: a type once per type, taking the generated type's priority.
#include <map>

#include "Lib/core/LibServidor.h"
#include "forms/cadastros/CadEventosCRMRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The tasks' detail dataset, found by the name given in the definition's Detalhes; the handlers
// below reach it only through here, so a renamed dataset needs both places changed.
TClientDataSet& Padroes(TTelaGenerica& Tela) { return *Tela.DataSetPorNome("cdsTipoEventoPadraoCRM"); }

// The generated type's code and description in the task.
void TipoAGerar(TTelaGenerica& Tela) {
  TClientDataSet& D = Padroes(Tela);
  const TField& Tipo = D.FieldByName("FK_TIPOEVENTOCRMAGERAR");
  // Only the first pair spells out its type; the second takes it over. Each pair costs one lookup
  // by key: for a task whose type key is 12, CODIGO and DESCRICAO of the TIPOEVENTOCRM row with
  // key 12 go to CODIGOTIPOEVENTO and DESCRICAOTIPOEVENTO. A null type clears both, so the grid
  // keeps no text of the former type.
  for (const auto& [Origem, Destino] : {std::pair{"CODIGO", "CODIGOTIPOEVENTO"}, {"DESCRICAO", "DESCRICAOTIPOEVENTO"}})
    if (Tipo.IsNull()) D.FieldByName(Destino).Clear();
    else D.FieldByName(Destino).SetValue(ValorCampoPorPk("TIPOEVENTOCRM", Origem, Tipo.AsInteger()));
}

// The type each screen's task held when its lookup got the focus.
std::map<const TTelaGenerica*, int> TiposGuardados;

// The key of the type in the current task, with null turned into 0, so that 0 means "no type" both
// in the saved map and in the comparisons of ConfereTipo.
int TipoDaTarefa(TTelaGenerica& Tela) {
  const TField& Tipo = Padroes(Tela).FieldByName("FK_TIPOEVENTOCRMAGERAR");
  return Tipo.IsNull() ? 0 : Tipo.AsInteger();
}

// The handlers are free functions, so what must last from OnEnter to OnExit is kept per screen,
// and two open screens do not mix their values. The address serves only as a key and is not
// dereferenced.
void GuardaTipo(TTelaGenerica& Tela) { TiposGuardados[&Tela] = TipoDaTarefa(Tela); }

// Leaving the lookup: the chosen type's priority when the task has none, or
// when the user takes it for a changed type.
void ConfereTipo(TTelaGenerica& Tela) {
  TClientDataSet& D = Padroes(Tela);
  const int Tipo = TipoDaTarefa(Tela);
  // Outside an insert or an edit the task's fields can't be written, so tabbing through the lookup
  // while browsing ends here.
  if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
  // An emptied lookup leaves the priority as it is. With type 4 on entry and 4 on exit nothing
  // happens; with 9 on exit the code goes on. A screen with no saved entry reads as 0, so a chosen
  // type then counts as changed.
  if (Tipo == 0 || Tipo == TiposGuardados[&Tela]) return;
  // Stored before the question, so a further exit with the same type, even while the question is
  // open, stops at the check above.
  TiposGuardados[&Tela] = Tipo;
  TField& Campo = D.FieldByName("FK_PRIORIDADEEXECUCAO");
  // An empty priority is filled without asking, because the first test already decides; a priority
  // already there is replaced only on a yes. The write also changes FK_PRIORIDADEEXECUCAO, whose
  // OnChange is bound to Prioridade, and that brings the level and description into line.
  if (Campo.IsNull() || Mensagem("Seta Prioridade do novo Tipo de Evento?", 3, bmNao) == mrYes)
    Campo.SetValue(ValorCampoPorPk("TIPOEVENTOCRM", "FK_PRIORIDADEEXECUCAO", Tipo));
}

// The counterpart of TipoAGerar for the priority: its level and description are copied into the
// task for the grid's columns, or cleared when the key is null. It runs on the field's OnChange,
// so it serves both the user's choice and the value set by ConfereTipo.
void Prioridade(TTelaGenerica& Tela) {
  TClientDataSet& D = Padroes(Tela);
  const TField& Pk = D.FieldByName("FK_PRIORIDADEEXECUCAO");
  for (const auto& [Origem, Destino] : {std::pair{"NIVEL", "NIVELPRIORIDADE"}, {"DESCRICAO", "DESCRICAOPRIORIDADE"}})
    if (Pk.IsNull()) D.FieldByName(Destino).Clear();
    else D.FieldByName(Destino).SetValue(ValorCampoPorPk("PRIORIDADEEXECUCAO", Origem, Pk.AsInteger()));
}

void EstruturaEventos(TTelaGenerica& Tela) {
  // Without a current event type there is no key to open the structure for, so the button does
  // nothing.
  if (Tela.DataSet().IsEmpty()) return;
  RegrasCRM::AbreEstruturaTipoEvento(&Tela, Tela.DataSet().Pk());
}

}  // namespace

// The handlers are tied to their sources by text. The lookup's control name joins DBLC, the field
// Fk_TipoEventoCRMAGerar and the detail's name Padroes, so renaming the field or the detail means
// renaming it in Eventos too. Choosing a type first runs TipoAGerar through OnChange; leaving the
// lookup then runs ConfereTipo, which relies on the GuardaTipo of the matching OnEnter.
extern const DefinicaoTela CadTipoEventoCRM{
    .Classe = "TCadTipoEventoCRM",
    .Caption = "Cadastro de Tipo de Evento (CRM)",
    .Rotina = "AbreCadTipoEventoCRM",
    .Modulo = "DMCadTipoEventoCRM",
    .Provedor = "dspTipoEventoCRM",
    .DataSet = "cdsTipoEventoCRM",
    .Barra = {.Tabela = "TIPOEVENTOCRM",
              .Generator = "G_TIPOEVENTOCRM",
              .Numeracao = "TIPO DE EVENTO CRM",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 120, .TamanhoDigitado = 60,
                .Obrigatorio = true},
               {.Campo = "Fk_PrioridadeExecucao", .Caption = "Prioridade", .Tipo = TTipoCampo::Lookup,
                .Lookup = "PrioridadeExecucao"},
               {.Campo = "Observacao", .Caption = "Procedimentos", .Tipo = TTipoCampo::Memo, .Tamanho = 8000,
                .TamanhoDigitado = 60}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "DescricaoPrioridade", .Titulo = "Prioridade", .Largura = 20},
                {.Campo = "AcoesRelacionadas", .Titulo = "Ações Relacionadas", .Largura = 8}},
    .Detalhes = {{.Nome = "Padroes",
                  .Caption = "Tipos de Eventos Padrao CRM para este Evento",
                  .DataSet = "cdsTipoEventoPadraoCRM",
                  .CampoAninhado = "qTipoEventoPadraoCRM",
                  .Generator = "G_TIPOEVENTOPADRAOCRM",
                  .CampoChave = "Fk_TipoEventoCRMAGerar",
                  .Campos = {{.Campo = "Fk_TipoEventoCRMAGerar",
                              .Caption = "Tipo de Evento Padrão a Gerar Automaticamente",
                              .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "TipoEventoCRMAGerar"},
                             {.Campo = "Fk_PrioridadeExecucao", .Caption = "Prioridade a Gerar",
                              .Tipo = TTipoCampo::Lookup, .Lookup = "PrioridadeExecucao"}},
                  .Colunas = {{.Campo = "CodigoTipoEvento", .Titulo = "Código", .Largura = 6},
                              {.Campo = "DescricaoTipoEvento", .Titulo = "Tipo de Evento", .Largura = 40},
                              {.Campo = "NivelPrioridade", .Titulo = "Nível", .Largura = 5},
                              {.Campo = "DescricaoPrioridade", .Titulo = "Prioridade", .Largura = 20}}}},
    .Botoes = {{"BtnEstruturaEventos", "Estrutura Eventos"}},
    .Eventos = {{"cdsTipoEventoPadraoCRM", "Fk_TipoEventoCRMAGerar.OnChange", TipoAGerar},
                {"cdsTipoEventoPadraoCRM", "Fk_PrioridadeExecucao.OnChange", Prioridade},
                {"DBLCFk_TipoEventoCRMAGerarPadroes", "OnEnter", GuardaTipo},
                {"DBLCFk_TipoEventoCRMAGerarPadroes", "OnExit", ConfereTipo},
                {"BtnEstruturaEventos", "OnClick", EstruturaEventos}},
};
