// Material requisitions of the company: the employee's request for products
// out of stock, item by item with a priority; the approval data are shown,
// read only, when the company approves requisitions digitally.
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"

// Defines the requisition screen as one DefinicaoTela constant, which names the data sets, fields,
// grid columns and event handlers, plus a factory and an opening function. The opening function
// reloads the store configuration and calls AbreTela; CriaTela builds the form from the definition
// and adjusts what depends on that configuration. From then on the handlers act through the screen
// they receive: they fill new records, complete the product data of an item, stop a save without
// items and open the printing selection. The constant is declared here, ahead of its definition,
// because CriaTela needs its name first.
extern const DefinicaoTela CadRequisicao;

namespace {

// The same name is given to the detail's DataSet, to the item events and to DataSetPorNome. The
// three must agree, or the handlers would not reach the data set that the detail edits.
constexpr const char* Itens = "cdsItensRequisicao";

// Field values can be written only in these two states, so ProdutoEscolhido asks this before it
// touches the item.
bool ItemEmEdicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// Decides whether UsuarioAprovacao and DataAprovacao are visible. Only the exact text "S" turns
// them on; an empty or any other value leaves them hidden.
bool AprovacaoDigital() { return CampoConfiguracaoLoja("AprovacaoDigitalParaRequisicao").AsString() == "S"; }

// Runs after a requisition is inserted. The key and the name of the logged-in user are both
// written: the key links the record, the name feeds the read-only edit at once.
void NovaRequisicao(TTelaGenerica& Tela) {
  TKvClientDataSet& R = Tela.DataSet();
  R.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  R.FieldByName("UsuarioLancamento").SetAsString(KvAmbiente().NomeUsuario);
  R.FieldByName("DataEmissao").SetAsDateTime(Date());
}

// Ties the new item to the requisition through the header's key, so the header must already have
// its key when an item is inserted.
void NovoItem(TTelaGenerica& Tela) {
  TClientDataSet& I = *Tela.DataSetPorNome(Itens);
  I.FieldByName("FK_Requisicao").SetAsInteger(Tela.DataSet().Pk());
  // Priority is a required field of the item, so it starts with key 3 instead of blank; the user
  // can still choose another in the lookup.
  I.FieldByName("FK_PrioridadeRequisicao").SetAsInteger(3);
}

// The variant's code and description and its product's stock unit.
void ProdutoEscolhido(TTelaGenerica& Tela) {
  TClientDataSet& I = *Tela.DataSetPorNome(Itens);
  // The change event can also come while the item is not being edited, when writing the fields
  // below would fail, and a null key gives nothing to look up.
  if (!ItemEmEdicao(I) || I.FieldByName("FK_GradeProduto").IsNull()) return;
  const int Grade = I.FieldByName("FK_GradeProduto").AsInteger();
  // These writes touch other fields than FK_GradeProduto, the one whose change event is bound to
  // this handler, so they do not start it again.
  I.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  I.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
  // The unit is reached in three lookups. With variant 12 of product 5, stocked in unit 2, the
  // first returns 5, the second 2 and the third the code of unit 2.
  const TValor Produto = ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade);
  const TValor Unidade = Produto.EhInteiro()
                             ? ValorCampoPorPk("PRODUTOS", "FK_UNIDADEESTOQUE", static_cast<int>(Produto.ComoInteiro()))
                             : TValor();
  // If a link of the chain is missing, an empty value is written, so the item does not keep the
  // unit of the product chosen before.
  I.FieldByName("CodigoUnidade")
      .SetValue(Unidade.EhInteiro()
                    ? ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", static_cast<int>(Unidade.ComoInteiro()))
                    : TValor());
}

// Runs before the save button posts. A requisition without items is refused by a message followed
// by the interruption of the save.
void ConfereItens(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  // When an earlier step has already stopped the save, the user gets no second message.
  if (Grava->ProcessoInterrompido()) return;
  TClientDataSet& I = *Tela.DataSetPorNome(Itens);
  // An item data set that is closed counts as having no items, the same as an empty one.
  if (I.Active() && !I.IsEmpty()) return;
  Mensagem("Não existem itens para a Requisição.", 1);
  Grava->InterrompeProcesso();
}

void Imprime(TTelaGenerica& Tela) {
  // Without a current requisition the key is 0, so the selection can be opened from an empty
  // screen too.
  const int Pk = Tela.DataSet().Active() && !Tela.DataSet().IsEmpty() ? Tela.DataSet().Pk() : 0;
  AbreRotinaNomeada("AbreSelEmissaoRequisicao", &Tela, {Pk, std::string(), 0});
}

// The names and the approval are shown only; quantities at the company's
// decimals of entries.
TTelaGenerica* CriaTela(TComponent* Dono) {
  auto* Tela = new TTelaGenerica(Dono, CadRequisicao);
  // The list mixes text edits and a date edit, so both casts are tried and the one that does not
  // fit gives null. A field without a control gives null in both and is skipped. Read-only
  // concerns typing alone: NovaRequisicao still fills UsuarioLancamento through the data set.
  for (const char* Campo : {"UsuarioLancamento", "UsuarioAprovacao", "DataAprovacao"}) {
    TWinControl* C = Tela->ControleDoCampo(Campo);
    if (auto* E = dynamic_cast<TKvDbEditChar*>(C)) E->AtribuiReadOnly(true);
    if (auto* E = dynamic_cast<TKvDbEditDate*>(C)) E->AtribuiReadOnly(true);
    if (C) C->SetTabStop(false);
  }
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  // A null setting means 3 decimals, while a stored 0 is kept and gives whole quantities.
  const int Decimais = Casas.IsNull() ? 3 : Casas.AsInteger();
  // Replaces the fixed Picture that the definition gives to Quantidade, so that typing follows the
  // same decimals as the grid.
  if (auto* E = dynamic_cast<TKvCustomEditNum*>(Tela->Detalhe("Itens")->Controles.at("QUANTIDADE")))
    E->AtribuiPicture(MascaraNumerica(14, Decimais));
  TClientDataSet& I = Tela->Detalhe("Itens")->DataSet;
  // The handler already present is kept and called first; plain assignment would drop it. Decimais
  // is captured by value because the event fires after this function has returned.
  const auto Anterior = I.AfterOpen;
  I.AfterOpen = [Anterior, Decimais](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    // The formats are applied on each opening, when the fields exist, and a column absent from the
    // data set is passed over.
    for (const char* Campo : {"Quantidade", "QuantidadeAprovada", "QuantidadeReprovada", "QuantidadeAEntregar"})
      if (TField* F = D.FindField(Campo)) F->DisplayFormat = FormatoDecimais(Decimais);
  };
  return Tela;
}

}  // namespace

// In the items, only product, priority and quantity can be typed. The approved, rejected and
// undelivered quantities appear as grid columns alone, and code, description and unit are filled
// in by ProdutoEscolhido. Each event is bound by the data set or button name and the event name,
// so renaming a data set means changing its entries here too.
extern const DefinicaoTela CadRequisicao{
    .Classe = "TCadRequisicao",
    .Caption = "Requisicao",
    .Rotina = "AbreCadRequisicao",
    .Modulo = "DMCadRequisicao",
    .Provedor = "dspCadRequisicao",
    .DataSet = "cdsRequisicao",
    .Barra = {.Tabela = "REQUISICAO",
              .Generator = "G_REQUISICAO",
              .Numeracao = "REQUISIÇÃO",
              .CampoChave = "Codigo",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos =
        {{.Campo = "Codigo",
          .Caption = "Código",
          .Tipo = TTipoCampo::Numero,
          .Digitos = 6,
          .MensagemCodigoExiste = "Código já existe",
          .CodigoNaEmpresa = true},
         {.Campo = "DataEmissao",
          .Caption = "Emissão",
          .Tipo = TTipoCampo::Data,
          .Obrigatorio = true,
          .MesmaLinha = true},
         {.Campo = "UsuarioLancamento", .Caption = "Usuário", .Tamanho = 50, .TamanhoDigitado = 30, .MesmaLinha = true},
         {.Campo = "FK_Funcionarios", .Caption = "Funcionário", .Tipo = TTipoCampo::Lookup, .Lookup = "Funcionarios"},
         {.Campo = "UsuarioAprovacao",
          .Caption = "Aprovado por",
          .Tamanho = 50,
          .TamanhoDigitado = 30,
          .Visivel = AprovacaoDigital},
         {.Campo = "DataAprovacao",
          .Caption = "Data Aprovação",
          .Tipo = TTipoCampo::Data,
          .MesmaLinha = true,
          .Visivel = AprovacaoDigital},
         {.Campo = "Observacao", .Caption = "Observação", .Tipo = TTipoCampo::Memo}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NomeFuncionario", .Titulo = "Funcionário", .Largura = 30},
                {.Campo = "UsuarioLancamento", .Titulo = "Usuário", .Largura = 20}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens",
                  .DataSet = Itens,
                  .CampoAninhado = "QItensRequisicao",
                  .Generator = "G_ITENSREQUISICAO",
                  .CampoNumeracao = "CodigoItem",
                  .Campos = {{.Campo = "FK_GradeProduto",
                              .Caption = "Produto",
                              .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true,
                              .Lookup = "GradeProdutosAtivos"},
                             {.Campo = "FK_PrioridadeRequisicao",
                              .Caption = "Prioridade",
                              .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true,
                              .Lookup = "PrioridadeRequisicao"},
                             {.Campo = "Quantidade",
                              .Caption = "Quantidade",
                              .Tipo = TTipoCampo::Numero,
                              .Obrigatorio = true,
                              .Picture = "99.999.999,999999",
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "CodigoItem", .Titulo = "Ítem", .Largura = 5},
                              {.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 15},
                              {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "CodigoUnidade", .Titulo = "Un", .Largura = 4},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "QuantidadeAprovada", .Titulo = "Aprovada", .Largura = 12},
                              {.Campo = "QuantidadeReprovada", .Titulo = "Reprovada", .Largura = 12},
                              {.Campo = "QuantidadeAEntregar", .Titulo = "A Entregar", .Largura = 12}}}},
    .Eventos = {{"cdsRequisicao", "AfterInsert", NovaRequisicao},
                {Itens, "AfterInsert", NovoItem},
                {Itens, "FK_GradeProduto.OnChange", ProdutoEscolhido},
                {"BtnGrava", "BeforePost", ConfereItens},
                {"BtnImprime", "OnClick", Imprime}},
    .Fabrica = CriaTela,
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Must come before AbreTela, since the approval fields and the quantity decimals are
          // taken from the configuration while the screen is built.
          RecarregaConfiguracaoLoja();
          // The first value is the key of the requisition to open; an empty list gives 0, and
          // further values are ignored.
          return AbreTela(CadRequisicao, Dono, Valores.empty() ? 0 : Valores.front());
        },
};
