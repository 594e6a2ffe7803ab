// The rentals with their renewals: the rental picked over the grids, its
// chain (P_LOCACAOCOMRENOVACOES) with the value and the shipment and return
// marks, and for the chain row the items and the linked invoice items; the
// rental, its customer and an invoice opened from there.
#include "forms/servicos/ConsultaLocacaoComRevisoes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"

// Leaving the rental picker is what drives this query: Atualiza turns the picked row into a key,
// puts it in the single parameter and rereads the chain, whose current row supplies the nested
// items and invoice lines. The constructor opens a place for the picker by moving down what the
// base form built, and starts with rental 0. The last key read is remembered, so passing through
// the picker without a new choice costs no server call. The three buttons work on the current
// chain or invoice row, not on the picker.
extern const DefinicaoTela ConsultaLocacaoComRevisoes;

namespace {

TConsultaLocacaoComRevisoes& ConsultaLocacao(TTelaGenerica& Tela) {
  return dynamic_cast<TConsultaLocacaoComRevisoes&>(Tela);
}

// "        X" (eight blanks and X) when any of the counts is not 0.
TValor MarcaDeNotas(const TClientDataSet& Linha, std::initializer_list<const char*> Contagens) {
  // The first count that is not 0 decides. With 0 in TEMNOTARETORNOPROPRIA and 3 in
  // TEMNOTARETORNOCLIENTE the second gives the mark; the blanks push the X towards the middle of
  // the column.
  for (const char* C : Contagens)
    if (InteiroDaLinhaAtual(Linha, C) != 0) return TValor::Texto("        X");
  return TValor::Texto("");
}

}  // namespace

TConsultaLocacaoComRevisoes::TConsultaLocacaoComRevisoes(TComponent* Dono)
    : TTelaGenerica(Dono, ConsultaLocacaoComRevisoes) {
  // Key 0 matches the initial FLocacaoLida, so leaving an empty picker right after opening does
  // not trigger a reread.
  AtribuiFiltros({TValor::Inteiro32(0)});
  // The rental over the grids, what the query built moved under it.
  TWinControl& Painel = PanelDados();
  // The distance is 29, a margin of 8 plus 21 for the picker. A grid at top 8 moves to 37.
  const int Descida = 8 + 21;
  // This must run before the picker is put on the panel, or the picker would be moved down as
  // well.
  for (TControl* C : Painel.Controls()) C->SetTop(C->Top() + Descida);
  TDisposicao Linha(Painel, 0, 8, 8);
  Linha.Em(8, 8);
  DBLCBLocacao = CriaCaixaSelecao(this, "DBLCBLocacao", "LocacoesDaEmpresa");
  DBLCBLocacao->SetParent(&Painel);
  Linha.Campo("Locação", *DBLCBLocacao, LarguraDe(12));
  // The picker was created after the base controls, so it needs tab position 0 to come first.
  DBLCBLocacao->SetTabOrder(0);
  // The picker's own exit handler is kept and runs first, so Atualiza reads the text and row after
  // that handler has finished with them.
  DBLCBLocacao->OnExit = [this, Anterior = DBLCBLocacao->OnExit](TComponent* S) {
    if (Anterior) Anterior(S);
    Atualiza();
  };
  // The form grows by the same 29 by which the controls moved, so the lowest ones keep their room.
  SetClientHeight(ClientHeight() + Descida);
  SetClientWidth(std::max(ClientWidth(), Linha.Esquerda() + 8));
  FinalizaCarga();
}

// The result is dereferenced at once, so the name here and in Notas must match a Nome in the
// definition's Detalhes.
TKvClientDataSet& TConsultaLocacaoComRevisoes::Itens() { return Detalhe("Itens")->DataSet; }
TKvClientDataSet& TConsultaLocacaoComRevisoes::Notas() { return Detalhe("Notas")->DataSet; }

void TConsultaLocacaoComRevisoes::Atualiza() {
  // The text is tested before the row because the lookup's dataset can have a current row while
  // the box is blank. An emptied or blank-filled box therefore means 0, not the rental that row
  // happens to be on.
  const int Locacao =
      Utf8::Apara(DBLCBLocacao->LeText()).empty() ? 0 : InteiroDaLinhaAtual(DBLCBLocacao->Dados(), "PK");
  // Leaving the picker twice on the same rental reads it once; choosing another, or clearing the
  // box, changes the key and passes.
  if (Locacao == FLocacaoLida) return;
  FLocacaoLida = Locacao;
  // The parameter must be set before AtualizaConsulta, which runs the query again.
  DataSet().Params.ParamByName("iPkLocacao").Value = TValor::Inteiro32(Locacao);
  AtualizaConsulta();
}

void TConsultaLocacaoComRevisoes::AbreLocacao() {
  // The key belongs to the chain row under the cursor, so a renewal opens itself and not the
  // rental chosen in the picker. With key 0 nothing opens.
  if (const int Pk = InteiroDaLinhaAtual(DataSet(), "PK")) AbreRotinaNomeada("AbreCadLocacao", this, Pk);
}

void TConsultaLocacaoComRevisoes::AbreCliente() {
  // The customer is also taken from the chain row, through its foreign key.
  if (const int Pk = InteiroDaLinhaAtual(DataSet(), "FK_ENTIDADES")) AbreRotinaNomeada("AbreCadClientes", this, Pk);
}

void TConsultaLocacaoComRevisoes::AbreNota() {
  const TClientDataSet& N = Notas();
  // The key is that of the invoice, while the row is one of its items, so several rows can open
  // the same invoice.
  const int Nota = InteiroDaLinhaAtual(N, "PKNF");
  if (Nota == 0) return;
  // A row linked to a customer's return item opens the incoming invoice register. The rest,
  // shipments and the company's own returns, open the outgoing one.
  AbreRotinaNomeada(
      InteiroDaLinhaAtual(N, "FK_ITENSNOTARETORNOCLIENTE") ? "AbreCadNotaFiscalEntrada" : "AbreCadNotaFiscalSaida",
      this, Nota);
}

// The details name a nested field instead of a provider of their own: their rows travel inside the
// chain row, and moving in the chain changes what they show without code here. The extern keeps
// this const object visible outside the file.
extern const DefinicaoTela ConsultaLocacaoComRevisoes{
    .Classe = "TConsultaLocacaoComRevisoes",
    .Caption = "Consulta de Locações com Renovações e Notas de Remessa/Retorno",
    .Rotina = "AbreConsultaLocacaoComRevisoes",
    .Argumentos = "",
    .Modulo = "DMCadLocacao",
    .Provedor = "dspConLocacaoComRenovacoes",
    .DataSet = "cdsConLocacaoComRenovacoes",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 9},
                {.Campo = "DataInicio", .Titulo = "Início", .Largura = 10},
                {.Campo = "DataTermino", .Titulo = "Término", .Largura = 10},
                {.Campo = "ValorTotalLocacao", .Titulo = "Valor Total", .Largura = 12},
                {.Campo = "Contato", .Titulo = "Contato", .Largura = 20},
                {.Campo = "Observacao", .Titulo = "Observação", .Largura = 30},
                {.Campo = "CalcTemNotaRemessa", .Titulo = "NF Remessa", .Largura = 9},
                {.Campo = "CalcTemNotaRetorno", .Titulo = "NF Retorno", .Largura = 9}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens da Locação",
                  .DataSet = "cdsConsultaItensLocacao",
                  .CampoAninhado = "QConItensLocacaoRenovacao",
                  .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 10},
                              {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                              {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12}},
                  .Calculados = {{.Campo = "ValorTotal",
                                  .Tipo = TFieldType::ftBCD,
                                  .Tamanho = 2,
                                  .Formato = "#,##0.00",
                                  .Calcula =
                                      [](const TClientDataSet& Linha) {
                                        // Quantity 3 at 12.50 gives 37.50.
                                        const TField& Q = Linha.FieldByName("Quantidade");
                                        const TField& V = Linha.FieldByName("ValorUnitario");
                                        // An item missing either factor shows an empty total, so
                                        // an unknown value is not mistaken for 0.00.
                                        if (Q.IsNull() || V.IsNull()) return TValor();
                                        // The scale of 2 is given to the product itself and
                                        // matches the field's Tamanho.
                                        return TValor::Decimal(TDecimal::Produto(Q.AsBCD(), V.AsBCD(), 2));
                                      }}}},
                 {.Nome = "Notas",
                  .Caption = "Notas de Remessa/Retorno",
                  .DataSet = "cdsNotasDaLocacao",
                  .CampoAninhado = "QNotasDaLocacaoRenovacao",
                  .Colunas = {{.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                              {.Campo = "CodigoNota", .Titulo = "Nota", .Largura = 9},
                              {.Campo = "CodItem", .Titulo = "Item", .Largura = 5},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "QtideRemessa", .Titulo = "Qtde Remessa", .Largura = 10},
                              {.Campo = "QtideRetornoPropria", .Titulo = "Qtde Ret. Própria", .Largura = 10},
                              {.Campo = "QtideRetornoCliente", .Titulo = "Qtde Ret. Cliente", .Largura = 10}}}},
    .Botoes = {{"BtnIrLocacao", "Ir Locação"}, {"BtnIrCliente", "Ir Cliente"}, {"BtnIrNota", "Ir Nota"}},
    .Eventos = {{"BtnIrLocacao", "OnClick", [](TTelaGenerica& T) { ConsultaLocacao(T).AbreLocacao(); }},
                {"BtnIrCliente", "OnClick", [](TTelaGenerica& T) { ConsultaLocacao(T).AbreCliente(); }},
                {"BtnIrNota", "OnClick", [](TTelaGenerica& T) { ConsultaLocacao(T).AbreNota(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConsultaLocacaoComRevisoes(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // A query checks no right of its own: the form's, as the dialogs'.
          if (!VerificaDireito("ConsultaLocacaoComRevisoes", TipoDireito::Acesso)) return 0;
          // The form opens on rental 0 from the constructor and waits for a choice; a failed
          // opening shows nothing and the pointer still releases the form.
          const std::unique_ptr<TTelaGenerica> Tela(new TConsultaLocacaoComRevisoes(Dono));
          if (Tela->Abre(0)) Tela->ShowModal();
          return 0;
        },
    .Calculados = {{.Campo = "CalcTemNotaRemessa",
                    .Tamanho = 9,
                    .Calcula = [](const TClientDataSet& Linha) { return MarcaDeNotas(Linha, {"TEMNOTAREMESSA"}); }},
                   {.Campo = "CalcTemNotaRetorno",
                    .Tamanho = 9,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          // Either kind of return is enough for the mark; the column does not tell
                          // them apart, but the invoice detail has separate quantities for them.
                          return MarcaDeNotas(Linha, {"TEMNOTARETORNOPROPRIA", "TEMNOTARETORNOCLIENTE"});
                        }}},
    .Consulta = {.Filtros = {"iPkLocacao"}},
};
