// The history texts of the financial titles in the company scope, with the
// classification, area, cost centre and apportionments they give to what
// uses them, and their accounting account. The key of a new row comes from
// the table's generator.
#include <algorithm>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/cadastros/CadHistoricoRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace {

bool ConfiguracaoHistorico(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The accounting account's edit beside "Integra Provisões", over the
// nested account rows; the rules on the choices that drive them.
class TCadHistorico : public TTelaGenerica {
public:
  TCadHistorico(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    CriaConta();
    const auto Regra = [this](const char* Campo, void (*Fn)(TTelaGenerica&)) {
      auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
      Combo.OnAfterDisplayEdits = [this, Fn, Anterior = Combo.OnAfterDisplayEdits](TComponent* Sender) {
        if (Anterior) Anterior(Sender);
        Fn(*this);
      };
    };
    Regra("FK_ClassFinanceira", RegrasHistorico::CopiaClassificacao);
    Regra("FK_RateioAreasEmpresa", RegrasHistorico::CopiaRateioAreas);
    Regra("FK_RateioCentroCusto", RegrasHistorico::CopiaRateioCentroCusto);
    Regra("FK_AreasEmpresa", RegrasHistorico::AplicaArea);
    Regra("FK_CentroCusto", RegrasHistorico::AplicaCentroCusto);
    TWinControl* Classificacao = ControleDoCampo("FK_ClassFinanceira");
    Classificacao->OnExit = [this, Anterior = Classificacao->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasHistorico::ConfereClassificacao(*this);
    };
    RegrasHistorico::LigaPesquisaArea(*this);
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasHistorico::ModoEdicao(*this);
      if (FConta) FConta->SetEnabled(true);
    };
    Barra().OnAfterModoConsulta = [this, Anterior = Barra().OnAfterModoConsulta](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      if (FConta) FConta->SetEnabled(false);
    };
    DataSet().AfterOpen = [this, Anterior = DataSet().AfterOpen](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      cdsContaContabil.SetDataSetField(&D.FieldByName("QContaContabil"));
    };
    DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      RegrasHistorico::MostraConta(*this, cdsContaContabil);
    };
    DataSet().AfterCancel = [this, Anterior = DataSet().AfterCancel](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      RegrasHistorico::MostraConta(*this, cdsContaContabil);
    };
    auto* Grava = dynamic_cast<TBtnGrava*>(Barra().BotaoGrava());
    Grava->OnBeforePost = [this, Grava, Anterior = Grava->OnBeforePost](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      if (!Grava->ProcessoInterrompido()) RegrasHistorico::GravaConta(*this, cdsContaContabil);
    };
  }
  ~TCadHistorico() override {
    while (!Components().empty()) delete Components().back();
  }

  TKvClientDataSet cdsContaContabil;

private:
  // Offered only with the accounting integration: otherwise the group is
  // hidden and the form shortened by its height.
  void CriaConta() {
    auto* Grupo = dynamic_cast<TWinControl*>(FindComponent("GrpIntegracaoContabil"));
    TWinControl* Provisao = ControleDoCampo("IntegraProvisao");
    auto* Rotulo = new TLabel(this);
    Rotulo->SetName("LbContaContabil");
    Rotulo->SetParent(Grupo);
    Rotulo->SetCaption("Conta Contábil");
    FConta = new TEdit(this);
    FConta->SetName("DbECalcContaContabil");
    FConta->SetParent(Grupo);
    FConta->SetMaxLength(20);
    FConta->SetEnabled(false);
    Rotulo->SetFocusControl(FConta);
    const int Esquerda = DireitaComLegenda(*Provisao) + 16;
    Rotulo->SetBounds(Esquerda, Provisao->Top() + 3, 90, Provisao->Height());
    FConta->SetBounds(Esquerda + 94, Provisao->Top(), 170, Provisao->Height());
    Grupo->SetWidth(std::max(Grupo->Width(), FConta->Left() + FConta->Width() + 8));
    SetClientWidth(std::max(ClientWidth(), Grupo->Left() + Grupo->Width() + 16));
    if (ConfiguracaoHistorico("IntegraComContabilidade")) return;
    Grupo->SetVisible(false);
    SetClientHeight(ClientHeight() - Grupo->Height() - 6);
    FConta = nullptr;
  }

  TEdit* FConta = nullptr;
};

}  // namespace

extern const DefinicaoTela CadHistorico{
    .Classe = "TCadHistorico",
    .Caption = "Histórico ",
    .Rotina = "AbreCadHistorico",
    .Modulo = "DMCadHistoricos",
    .Provedor = "dspCadHistoricos",
    .DataSet = "cdsHistorico",
    .Barra = {.Tabela = "HISTORICO",
              .Generator = "G_HISTORICO",
              .Numeracao = "HISTÓRICO",
              .CampoChave = "CodigoHistorico",
              .RotinaImpressao = "AbreSelRelatorioHistorico",
              .CamposPesquisa = "CODIGOHISTORICO|Código;DESCRICAO|Descrição;CODIGOCLASSIFICACAO|Cód. Classificação;"
                                "DESCRICAOCLASSFINANCEIRA|Classificação;CODIGORATEIOAREASEMPRESA|Cód. Rateio Áreas;"
                                "DESCRICAOAREASEMPRESA|Rateio Áreas;CODIGOCENTROCUSTO|Cód. Rateio Centro Custo;"
                                "DESCRICAOCENTROCUSTO|Rateio Centro Custo;UTILIZACONTASPAGAR|Contas a Pagar;"
                                "UTILIZACONTASRECEBER|Contas a Receber;UTILIZAMOVTOBANCARIO|Movimentação Bancária;"
                                "UTILIZALANCAMENTOCAIXA|Lançamento de Caixa;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoHistorico", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 5,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 120, .TamanhoDigitado = 60,
                .Obrigatorio = true},
               {.Campo = "FK_ClassFinanceira", .Caption = "Classificação Financeira", .Tipo = TTipoCampo::Lookup,
                .Lookup = "ClassFinanceira"},
               {.Campo = "FK_AreasEmpresa", .Caption = "Área", .Tipo = TTipoCampo::Lookup, .Lookup = "AreasAtivas"},
               {.Campo = "FK_RateioAreasEmpresa", .Caption = "Rateio Áreas", .Tipo = TTipoCampo::Lookup,
                .Lookup = "RateioAreasEmpresa"},
               {.Campo = "FK_CentroCusto", .Caption = "Centro Custo", .Tipo = TTipoCampo::Lookup,
                .Lookup = "CentroCustoAtivos"},
               {.Campo = "FK_RateioCentroCusto", .Caption = "Rateio Centro Custo", .Tipo = TTipoCampo::Lookup,
                .Lookup = "RateioCentroCusto"}},
    .Grupos = {{.Nome = "GrpUtilizar",
                .Caption = "Utilizar Em",
                .Campos = {{.Campo = "UtilizaContasPagar", .Caption = "Contas a Pagar", .Tipo = TTipoCampo::SimNao},
                           {.Campo = "UtilizaContasReceber", .Caption = "Contas a Receber", .Tipo = TTipoCampo::SimNao,
                            .MesmaLinha = true},
                           {.Campo = "UtilizaMovtoBancario", .Caption = "Movimentação Bancária",
                            .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
                           {.Campo = "UtilizaLancamentoCaixa", .Caption = "Lançamento de Caixa",
                            .Tipo = TTipoCampo::SimNao, .MesmaLinha = true}}},
               {.Nome = "GrpIntegracaoContabil",
                .Caption = "Integração Contábil",
                .Campos = {{.Campo = "IntegraProvisao", .Caption = "Integra Provisões", .Tipo = TTipoCampo::SimNao}}}},
    .Colunas = {{.Campo = "CodigoHistorico", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "CodigoClassificacao", .Titulo = "Cód. Classificação", .Largura = 9},
                {.Campo = "DescricaoClassFinanceira", .Titulo = "Classificação", .Largura = 30},
                {.Campo = "CodigoRateioAreasEmpresa", .Titulo = "Cód. Rateio Áreas", .Largura = 6},
                {.Campo = "DescricaoAreasEmpresa", .Titulo = "Rateio Áreas", .Largura = 20},
                {.Campo = "CodigoCentroCusto", .Titulo = "Cód. Rateio Centro Custo", .Largura = 6},
                {.Campo = "DescricaoCentroCusto", .Titulo = "Rateio Centro Custo", .Largura = 20}},
    .Padroes = {{"UtilizaContasPagar", "S"},
                {"UtilizaContasReceber", "S"},
                {"UtilizaMovtoBancario", "S"},
                {"UtilizaLancamentoCaixa", "S"},
                {"IntegraProvisao", "S"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadHistorico;
      return new TCadHistorico(Dono, CadHistorico);
    },
};
