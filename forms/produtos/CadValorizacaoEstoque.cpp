// Stock valuations of the company: a value carried into the stock cost and
// broken down into value-only stock postings, one per grid item, typed or
// spread over the items of an issued invoice ("Por NF Emitida").
#include <functional>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadValorizacaoEstoque.h"
#include "forms/produtos/SelNFEmitidaValorizacao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/produtos/ValorizacaoEstoque.h"

namespace {

// Shared by the detail's definition and its events, so that the handlers stay tied to the dataset
// the grid shows.
constexpr const char* Postagens = "cdsLancamentoEstoque";
// The note NovoLancamento writes in a new posting, whether typed or spread from an invoice.
constexpr const char* ObservacaoLancamento = "Lançamento de Valorização de Estoque";

// A dataset accepts field values while it is in edit or insert state, so the methods below ask
// this before writing to the header or to a posting.
bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

}  // namespace

// The body looks up controls by field and detail name, so it depends on the generic constructor
// having built them from the definition first.
TCadValorizacaoEstoque::TCadValorizacaoEstoque(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao) {
  // A public member and not a direct call, so another way of choosing the invoice can be put in
  // its place before PorNFEmitida runs.
  SelecionaNota = [this](Currency& Valor) { return AbreSelNFEmitidaValorizacao(this, Valor); };
  for (const char* Campo : {"Valor", "CodigoNota", "TotalMercadorias", "DataEmissao"})
    if (auto* E = dynamic_cast<TCustomEdit*>(ControleDoCampo(Campo))) {
      // Code fills these four fields: Valor comes from Totaliza or PorNFEmitida, the other three
      // from the chosen invoice. A value typed into Valor would be lost at the next total.
      E->SetReadOnly(true);
      E->SetTabStop(false);
    }
  // The lookup control has to exist under this field name and be of this class: at() and the
  // reference cast both throw otherwise. Its list is scoped to the company group, although the
  // valuation itself belongs to one company.
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(*Detalhe("Desmembramento")->Controles.at("FK_GRADEPRODUTOS"));
  AtribuiParamsEscopo(Produto.Params, TEscopoEmpresa::Grupo);
  // The product registration on the posting's product, answering a grid item.
  Produto.OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    // The posting holds a grid item but the registration works on products, so the item's product
    // is looked up first. With no item chosen, or no product found, key 0 is passed.
    const TField& Grade = Detalhe("Desmembramento")->DataSet.FieldByName("FK_GradeProdutos");
    const TValor P = Grade.IsNull() ? TValor() : ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade.AsInteger());
    Chave = AbreRotinaNomeada("AbreCadProdutos", this, {P.EhInteiro() ? static_cast<int>(P.ComoInteiro()) : 0, 1});
  };
  // The generic screen's own handlers are copied before being replaced, and the new ones call them
  // first. Assigning without the copy would drop what the generic screen does on a change of mode.
  const auto Edicao = Barra().OnAfterModoEdicao, Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    // PorNFEmitida starts an insertion of its own, so its button is off while a valuation is being
    // edited and comes back in consultation mode.
    BotaoPorNota().SetEnabled(false);
  };
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* S) {
    if (Consulta) Consulta(S);
    BotaoPorNota().SetEnabled(true);
  };
}

// The name must match the one in the definition's Botoes, because the result is dereferenced
// without a test.
TControl& TCadValorizacaoEstoque::BotaoPorNota() { return *dynamic_cast<TControl*>(FindComponent("BtnPorNFEmitida")); }

// Whatever can stop the operation early, a cancelled choice, an invoice without items or a zero
// total, is settled before the include button is clicked. Up to that point no new valuation has
// been started, so leaving needs no undoing.
void TCadValorizacaoEstoque::PorNFEmitida() {
  if (Barra().Modo() != 0) return;
  Currency Valor;
  const int PkNota = SelecionaNota(Valor);
  if (PkNota == 0) return;
  TKvClientDataSet Itens;
  Itens.RemoteServer = &Modulo();
  Itens.ProviderName = "dspItensNotaFiscalSaida";
  // The parameters come from the provider, so they are fetched before the invoice's key is set,
  // and the key is set before opening.
  Itens.FetchParams();
  Itens.Params.ParamByName("iFK_NotaFiscalSaida").Value = TValor::Inteiro32(PkNota);
  Itens.Abre();
  if (Itens.IsEmpty()) return;
  // The query repeats the invoice's header data in its item rows, so the total can be read from
  // the row it opens on.
  const Currency Total = Itens.FieldByName("TotalMercadorias").AsCurrency();
  // The total is the base of the apportionment: with zero there is no proportion for any item.
  if (Total == Currency()) {
    Mensagem("Nota Fiscal sem total de mercadorias: não há como ratear a valorização.", 1);
    return;
  }
  std::vector<Currency> ValoresItens;
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    ValoresItens.push_back(Itens.FieldByName("TotalItemNota").AsCurrency());
  // One share is expected for each item, in the order the items were read. The posting loop below
  // pairs them by position, so both passes must walk Itens in the same order.
  const std::vector<Currency> Parcelas = RateiaValorizacao(Valor, Total, ValoresItens);
  // Clicking the bar's button runs the normal inclusion, with its key, defaults and
  // NovaValorizacao. The next line gives up if the bar interrupted it or the header did not reach
  // an editable state.
  Barra().BotaoInclue()->Click();
  if (Barra().BotaoInclue()->ProcessoInterrompido() || !Editando(DataSet())) return;
  TKvClientDataSet& V = DataSet();
  // The loop above left the cursor past the last row, and the header fields below are read from
  // the current one.
  Itens.First();
  V.FieldByName("FK_NotaFiscalSaida").SetAsInteger(PkNota);
  // The header's document is set before the postings are appended, because NovoLancamento copies
  // date, document and operation from the header into each new row.
  V.FieldByName("Documento").SetAsString(Itens.FieldByName("CodigoNota").AsString());
  V.FieldByName("CodigoNota").SetValue(Itens.FieldByName("CodigoNota").Value());
  V.FieldByName("TotalMercadorias").SetValue(Itens.FieldByName("TotalMercadorias").Value());
  V.FieldByName("DataEmissao").SetValue(Itens.FieldByName("DataEmissao").Value());
  TClientDataSet& L = Detalhe("Desmembramento")->DataSet;
  // While this is on, ProdutoEscolhido does not look the product up again over the invoice's data,
  // and Totaliza does not sum the breakdown again after each Post. NovoLancamento still runs on
  // each Append and links the row to the valuation.
  FEspalhando = true;
  size_t I = 0;
  for (Itens.First(); !Itens.Eof(); Itens.Next(), ++I) {
    L.Append();
    L.FieldByName("PK").SetAsInteger(LeGenerator("G_LANCAMENTOESTOQUE"));
    L.FieldByName("FK_ItensNotaFiscalSaida").SetAsInteger(Itens.FieldByName("PkItem").AsInteger());
    // The unit is taken from the invoice's item, since ProdutoEscolhido, which finds it for a
    // typed posting, is held back here.
    L.FieldByName("FK_UnidadeMedida").SetValue(Itens.FieldByName("FK_UnidadeEstoque").Value());
    L.FieldByName("FK_GradeProdutos").SetAsInteger(Itens.FieldByName("FK_GradeProdutos").AsInteger());
    L.FieldByName("Documento").SetAsString(Itens.FieldByName("CodigoNota").AsString());
    // The posting's value is the item's share of the valuation; the item's own total on the
    // invoice goes to TotalItemNota for the grid.
    L.FieldByName("ValorTotal").SetAsCurrency(Parcelas[I]);
    for (const char* Campo : {"CodigoProduto", "DescricaoProduto", "CodItem", "TotalItemNota"})
      L.FieldByName(Campo).SetValue(Itens.FieldByName(Campo).Value());
    L.Post();
  }
  FEspalhando = false;
  L.First();
  // Totaliza was held back during the loop, so the header's value is set here, directly from the
  // amount chosen with the invoice.
  V.FieldByName("Valor").SetAsCurrency(Valor);
}

// Runs after a posting is posted and after the breakdown's delete button, which raises no
// AfterPost. It does nothing unless the valuation is being edited, as it writes to the header.
void TCadValorizacaoEstoque::Totaliza() {
  if (FEspalhando || !Editando(DataSet())) return;
  TClientDataSet Linhas;
  // The sum walks a copy, so the grid's cursor stays on the user's row. An empty breakdown gives
  // zero.
  Detalhe("Desmembramento")->DataSet.CopiaDadosPara(Linhas, true);
  Currency Soma;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Soma += Linhas.FieldByName("ValorTotal").AsCurrency();
  DataSet().FieldByName("Valor").SetAsCurrency(Soma);
}

// Runs when the header's date, document or operation changes. It leaves when a posting is itself
// being edited, because moving the cursor to walk the rows would post that unfinished row.
void TCadValorizacaoEstoque::CopiaCabecalho() {
  if (FEspalhando || !Editando(DataSet())) return;
  TClientDataSet& L = Detalhe("Desmembramento")->DataSet;
  if (!L.Active() || Editando(L)) return;
  // The row is remembered by its number so that the user returns to it after the walk; an empty
  // breakdown has no position to restore.
  const int Posicao = L.RecNo();
  // Posting each row would otherwise raise AfterPost and sum the whole breakdown once per row,
  // though no value changes here.
  FEspalhando = true;
  for (L.First(); !L.Eof(); L.Next()) {
    L.Edit();
    CopiaParaLancamento(L);
    L.Post();
  }
  FEspalhando = false;
  if (Posicao > 0) L.SetRecNo(Posicao);
}

// The caller must have put L in edit or insert state: CopiaCabecalho calls Edit first, and
// NovoLancamento runs on a row just inserted.
void TCadValorizacaoEstoque::CopiaParaLancamento(TClientDataSet& L) {
  TKvClientDataSet& V = DataSet();
  L.FieldByName("DataLancamento").SetValue(V.FieldByName("Data").Value());
  // The header takes up to 50 characters but the posting gets the first 15: "NOTA FISCAL 12345678"
  // becomes "NOTA FISCAL 123". A shorter text is copied whole.
  L.FieldByName("Documento").SetAsString(V.FieldByName("Documento").AsString().substr(0, 15));
  L.FieldByName("FK_OpFisicaEstoque").SetValue(V.FieldByName("FK_OpFisicaEstoque").Value());
}

namespace {

// The cast throws for any other screen class; it holds here because Fabrica builds this class for
// the definition that names these handlers.
TCadValorizacaoEstoque& Valorizacao(TTelaGenerica& Tela) { return dynamic_cast<TCadValorizacaoEstoque&>(Tela); }

void NovaValorizacao(TTelaGenerica& Tela) {
  TKvClientDataSet& V = Tela.DataSet();
  V.FieldByName("Data").SetAsDateTime(Date());
  // The store's configured entry operation is proposed as the default. Zero means none is
  // configured: the field stays empty and, being required, is left for the user to choose.
  const int Operacao = CampoConfiguracaoLoja("FK_OpFisicaEstoqueEntrada").AsInteger();
  if (Operacao != 0) V.FieldByName("FK_OpFisicaEstoque").SetAsInteger(Operacao);
}

void NovoLancamento(TTelaGenerica& Tela) {
  TCadValorizacaoEstoque& T = Valorizacao(Tela);
  TClientDataSet& L = *Tela.DataSetPorNome(Postagens);
  // The link is the header's key, so the valuation must already have its own when the first
  // posting is inserted.
  L.FieldByName("FK_ValorizacaoEstoque").SetAsInteger(Tela.DataSet().Pk());
  L.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  L.FieldByName("Observacao").SetAsString(ObservacaoLancamento);
  T.CopiaParaLancamento(L);
}

// The grid item's code, description and its product's stock unit.
void ProdutoEscolhido(TTelaGenerica& Tela) {
  TClientDataSet& L = *Tela.DataSetPorNome(Postagens);
  // During the spread the item's data come from the invoice, so nothing is looked up here. Outside
  // it, the row must be editable and have an item chosen.
  if (Valorizacao(Tela).FEspalhando || !Editando(L) || L.FieldByName("FK_GradeProdutos").IsNull()) return;
  const int Grade = L.FieldByName("FK_GradeProdutos").AsInteger();
  L.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  L.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
  const TValor Produto = ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade);
  // The unit belongs to the product and not to the grid item, which takes a second lookup. If the
  // item yields no product key, the unit is left unchanged.
  if (Produto.EhInteiro())
    L.FieldByName("FK_UnidadeMedida")
        .SetValue(ValorCampoPorPk("PRODUTOS", "FK_UNIDADEESTOQUE", static_cast<int>(Produto.ComoInteiro())));
}

// A valuation typed by hand has no invoice; its empty key reads as 0, as does a closed dataset,
// and nothing is opened.
void AbreNota(TTelaGenerica& Tela) {
  const int Nota = Tela.DataSet().Active() ? Tela.DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger() : 0;
  if (Nota != 0) AbreRotinaNomeada("AbreCadNotaFiscalSaida", &Tela, {Nota, 0, 0});
}

}  // namespace

// The events keep header and breakdown in step in both directions: changes to date, document or
// operation go down to the postings through CopiaCabecalho, and changes to the postings come up to
// Valor through Totaliza. FEspalhando stops one direction from setting off the other. Event keys
// are plain names, so renaming a dataset, field or button means changing its entry here too.
extern const DefinicaoTela CadValorizacaoEstoque{
    .Classe = "TCadValorizacaoEstoque",
    .Caption = "Valorização de Estoque",
    .Rotina = "AbreCadValorizacaoEstoque",
    .Modulo = "DMCadValorizacaoEstoque",
    .Provedor = "dspValorizacaoEstoque",
    .DataSet = "cdsValorizacaoEstoque",
    .Barra = {.Tabela = "VALORIZACAOESTOQUE",
              .Generator = "G_VALORIZACAOESTOQUE",
              .Numeracao = "VALORIZAÇÃO DE ESTOQUE",
              .CampoChave = "Codigo"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               {.Campo = "Data", .Caption = "Data", .Tipo = TTipoCampo::Data, .Obrigatorio = true, .MesmaLinha = true},
               {.Campo = "Documento", .Caption = "Documento", .Tamanho = 50, .TamanhoDigitado = 30},
               {.Campo = "FK_OpFisicaEstoque",
                .Caption = "Operação Física",
                .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true,
                .Lookup = "OpFisicaEstoqueValorizacao"},
               {.Campo = "Valor", .Caption = "Valor", .Tipo = TTipoCampo::Numero, .Picture = "999.999.999,99"},
               {.Campo = "CodigoNota", .Caption = "Nota", .Tipo = TTipoCampo::Numero, .Digitos = 9},
               {.Campo = "TotalMercadorias",
                .Caption = "Total Mercadorias",
                .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999,99",
                .MesmaLinha = true},
               {.Campo = "DataEmissao", .Caption = "Data Emissão", .Tipo = TTipoCampo::Data, .MesmaLinha = true},
               {.Campo = "Observacao", .Caption = "Observação", .Tipo = TTipoCampo::Memo}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "Documento", .Titulo = "Documento", .Largura = 20},
                {.Campo = "Valor", .Titulo = "Valor", .Largura = 14}},
    .Detalhes = {{.Nome = "Desmembramento",
                  .Caption = "Desmenbramento",
                  .DataSet = Postagens,
                  .CampoAninhado = "QLancamentoEstoque",
                  .Generator = "G_LANCAMENTOESTOQUE",
                  .CampoChave = "FK_GradeProdutos",
                  .Campos = {{.Campo = "FK_GradeProdutos",
                              .Caption = "Produto",
                              .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true,
                              .Lookup = "GradeProdutosEstoque"},
                             {.Campo = "ValorTotal",
                              .Caption = "Valor",
                              .Tipo = TTipoCampo::Numero,
                              .Obrigatorio = true,
                              .Picture = "999.999.999,99",
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 15},
                              {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "CodItem", .Titulo = "Ítem", .Largura = 5},
                              {.Campo = "TotalItemNota", .Titulo = "Total Item NF", .Largura = 14},
                              {.Campo = "ValorTotal", .Titulo = "Valor", .Largura = 14}}}},
    .Botoes = {{"BtnIr", "Ir"}, {"BtnPorNFEmitida", "Por NF Emitida"}},
    .Eventos = {{"cdsValorizacaoEstoque", "AfterInsert", NovaValorizacao},
                {"cdsValorizacaoEstoque", "Data.OnChange", [](TTelaGenerica& T) { Valorizacao(T).CopiaCabecalho(); }},
                {"cdsValorizacaoEstoque", "Documento.OnChange",
                 [](TTelaGenerica& T) { Valorizacao(T).CopiaCabecalho(); }},
                {"cdsValorizacaoEstoque", "FK_OpFisicaEstoque.OnChange",
                 [](TTelaGenerica& T) { Valorizacao(T).CopiaCabecalho(); }},
                {Postagens, "AfterInsert", NovoLancamento},
                {Postagens, "FK_GradeProdutos.OnChange", ProdutoEscolhido},
                {Postagens, "AfterPost", [](TTelaGenerica& T) { Valorizacao(T).Totaliza(); }},
                {"BtnExclueDesmembramento", "OnAfterClick", [](TTelaGenerica& T) { Valorizacao(T).Totaliza(); }},
                {"BtnPorNFEmitida", "OnClick", [](TTelaGenerica& T) { Valorizacao(T).PorNFEmitida(); }},
                {"BtnIr", "OnClick", AbreNota}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // This names the same global definition that is being initialised, so the screen receives
      // this very object. The lambda runs later, when a screen is created.
      extern const DefinicaoTela CadValorizacaoEstoque;
      return new TCadValorizacaoEstoque(Dono, CadValorizacaoEstoque);
    },
};
