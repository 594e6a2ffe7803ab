// Purchase requisitions of the company: a product asked of the buyers with
// its quantity, the date it is needed by and the cost centre needing it.
#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"

// Declared ahead because CriaTelaRequisicaoCompra hands the definition to the screen, while the
// definition itself names that function as its Fabrica. The extern also gives the object external
// linkage, which a const at namespace scope lacks by default.
extern const DefinicaoTela CadRequisicaoCompra;

namespace CT = CamposTela;

namespace {

// Guards both exit handlers below: in a record merely being browsed, leaving a field neither
// checks the number nor writes the description.
bool RequisicaoEmEdicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// Runs after the insert, when the new record already accepts values. The user's key and name are
// written together, since the name box is read-only and can't be filled by hand.
void NovaRequisicaoCompra(TTelaGenerica& Tela) {
  TKvClientDataSet& R = Tela.DataSet();
  R.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  R.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  R.FieldByName("NomeUsuario").SetAsString(KvAmbiente().NomeUsuario);
  R.FieldByName("Data").SetAsDateTime(Date());
}

// Leaving the number for anywhere but the toolbar: another requisition of
// the company with it refuses it.
void ConfereNumeroRequisicaoCompra(TTelaGenerica& Tela) {
  if (!RequisicaoEmEdicao(Tela.DataSet())) return;
  const TWinControl* Destino = Tela.ControleEntrando();
  // Only a direct child of the toolbar counts as the toolbar. With no control entering (null), the
  // number is still checked.
  if (Destino && Destino->Parent() == static_cast<TWinControl*>(&Tela.Barra())) return;
  if (Tela.RecusaCodigoExistente("Codigo")) Tela.MantemFoco();
}

// Names matter here: FindComponent and Eventos look the controls up by them, and a lookup that
// yields null skips its set-up without any error.
DefinicaoCampo NomeadoRequisicao(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}

// The product's description, as its lookup shows it (the variant's own or
// its alternative one), goes into the requisition when another product is
// chosen, and when the same one is left with the description empty.
void LigaDescricaoRequisicao(TTelaGenerica& Tela, TKvCustomDbLookupComboBox1& Produto) {
  TWinControl* Alvo = Produto.Edit();
  // Shared by the two handlers and kept alive by them; a local captured by reference would be gone
  // once this function returns.
  auto AoEntrar = std::make_shared<int>(0);
  // The handler already there is captured before being replaced and is called first, so its work
  // isn't lost.
  Alvo->OnEnter = [&Tela, AoEntrar, Anterior = Alvo->OnEnter](TComponent* S) {
    if (Anterior) Anterior(S);
    *AoEntrar = Tela.DataSet().FieldByName("FK_GradeProduto").AsInteger();
  };
  Alvo->OnExit = [&Tela, &Produto, AoEntrar, Anterior = Alvo->OnExit](TComponent* S) {
    if (Anterior) Anterior(S);
    TKvClientDataSet& R = Tela.DataSet();
    const int Grade = R.FieldByName("FK_GradeProduto").AsInteger();
    // With no product chosen (0) the description stays as it was, so clearing the product does not
    // erase the text.
    if (!RequisicaoEmEdicao(R) || Grade == 0) return;
    TField& Descricao = R.FieldByName("DescricaoProduto");
    // Entering with 15 and leaving with 15 keeps a description edited by hand; leaving with 20
    // replaces it.
    if (Grade == *AoEntrar && !Descricao.AsString().empty()) return;
    *AoEntrar = Grade;
    // KeyFieldAssociado is read on each exit, not when the handler is installed, so a later change
    // to it counts.
    Descricao.SetValue(ValorCampoPorPk("GRADEPRODUTO", Produto.KeyFieldAssociado, Grade));
  };
}

// The user's name shown only; the quantity not negative, at the company's
// decimals of entries.
TTelaGenerica* CriaTelaRequisicaoCompra(TComponent* Dono) {
  auto* Tela = new TTelaGenerica(Dono, CadRequisicaoCompra);
  if (auto* Usuario = dynamic_cast<TKvDbEditChar*>(Tela->FindComponent("DBEDNomeUsuario"))) {
    Usuario->AtribuiReadOnly(true);
    Usuario->SetTabStop(false);
  }
  if (auto* Quantidade = dynamic_cast<TKvCustomEditNum*>(Tela->FindComponent("DBEDQuantidade")))
    Quantidade->SetAceitaNegativos(false);
  // Read once, while the screen is built, with 3 decimals when the setting is null. A change in
  // the configuration reaches only screens created after it.
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  const int Decimais = Casas.IsNull() ? 3 : Casas.AsInteger();
  TKvClientDataSet& R = Tela->DataSet();
  // Must be installed before the dataset opens, as the format is applied on opening. Decimais is
  // copied into the handler because it outlives this function.
  R.AfterOpen = [Anterior = R.AfterOpen, Decimais](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    if (TField* F = D.FindField("Quantidade")) F->DisplayFormat = FormatoDecimais(Decimais);
  };
  if (auto* Produto = dynamic_cast<TKvCustomDbLookupComboBox1*>(Tela->FindComponent("DbLCBProduto")))
    LigaDescricaoRequisicao(*Tela, *Produto);
  return Tela;
}

}  // namespace

extern const DefinicaoTela CadRequisicaoCompra{
    .Classe = "TCadRequisicaoCompra",
    .Caption = "Cadastro de Requisição de Compra",
    .Rotina = "AbreCadRequisicaoCompra",
    .Modulo = "DMCadRequisicaoCompra",
    .Provedor = "dspRequisicaoCompra",
    .DataSet = "cdsRequisicaoCompra",
    .Barra = {.Tabela = "REQUISICAOCOMPRA",
              .Generator = "G_REQUISICAOCOMPRA",
              .Numeracao = "REQUISIÇÃO DE COMPRA",
              .CampoChave = "Codigo"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DBEDCodigo",
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               NomeadoRequisicao(CT::Obrigatorio(CT::Data("Data", "Data", true)), "DBEDData"),
               NomeadoRequisicao(CT::Data("DataLimite", "Data Limite", true), "DBEDDataLimite"),
               NomeadoRequisicao(CT::Texto("NomeUsuario", "Usuário", 50, true, 25), "DBEDNomeUsuario"),
               [] {
                 // Built by a lambda called on the spot, because this field needs a typed size as
                 // well as a name, and NomeadoRequisicao sets only the name.
                 DefinicaoCampo C = CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosRequisicaoCompra", true);
                 C.Nome = "DbLCBProduto";
                 C.TamanhoDigitado = 16;
                 return C;
               }(),
               NomeadoRequisicao(CT::Obrigatorio(CT::Numero("Quantidade", "Quantidade", "9.999.999.999,99", true)),
                                 "DBEDQuantidade"),
               NomeadoRequisicao(CT::Obrigatorio(CT::Texto("DescricaoProduto", "Descrição", 2048, false, 80)),
                                 "DBEDDescricaoProduto"),
               NomeadoRequisicao(CT::Lookup("FK_CentroCusto", "Centro de Custo", "CentroCusto"), "DbLCBCentroCusto"),
               NomeadoRequisicao(CT::Memo("Observacao", "Observação", 8192, 80), "DBMMObservacao")},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "DataLimite", .Titulo = "Limite", .Largura = 10},
                {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
                {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 35},
                {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                {.Campo = "NomeUsuario", .Titulo = "Usuário", .Largura = 20}},
    .Eventos = {{"cdsRequisicaoCompra", "AfterInsert", NovaRequisicaoCompra},
                {"DBEDCodigo", "OnExit", ConfereNumeroRequisicaoCompra}},
    .Fabrica = CriaTelaRequisicaoCompra,
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Has to come before the screen is created, since the factory reads the decimals from
          // this configuration.
          RecarregaConfiguracaoLoja();
          // Frees the screen on both ways out, including when Abre fails.
          std::unique_ptr<TTelaGenerica> Tela(CriaTelaRequisicaoCompra(Dono));
          // Only the first value counts: {42, 7} opens with 42 and an empty list opens with 0.
          if (!Tela->Abre(Valores.empty() ? 0 : Valores.front())) return 0;
          if (auto* Produto = dynamic_cast<TKvCustomDbLookupComboBox1*>(Tela->FindComponent("DbLCBProduto")))
            AjustaDescricaoLookupProduto(*Produto, "E", "GRADEPRODUTO");
          // The result is 0 whether the screen was shown or not, so the caller can't tell the two
          // apart by it.
          Tela->ShowModal();
          return 0;
        },
};
