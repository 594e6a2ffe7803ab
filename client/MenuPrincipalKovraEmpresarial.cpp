#include "client/MenuPrincipalKovraEmpresarial.h"

#include <map>
#include <string>
#include <vector>

#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "client/InicioCliente.h"
#include "client/LibSenhaEntrada.h"
#include "client/RotinasAbertura.h"
#include "platform/data/Field.h"
#include "platform/ui/LibMensagem.h"

KV_DEFINE_CLASSE(TFMenuPrincipalKovarLoja, TForm)

namespace {

// The items that stay enabled without a company.
const char* const ItensSemEmpresa[] = {"imCadEmpresas",         "imSelecaoEmpresas",         "imCadAliquotadeICMSporEstado",
                                       "imCadGrupoEmpresas",    "imCadBancos",               "imSair",
                                       "imConfiguradorRelatorios", "imTabelaFeriados",       "imTrocaUsuario"};

// The items enabled by a company setting being "S".
const struct {
  const char* Configuracao;
  std::vector<const char*> Itens;
} ItensPorConfiguracao[] = {
    {"AprovacaoPedidoCompra", {"imAprovacaoPedidoCompra"}},
    {"AprovacaoPedidoVenda", {"imAprovacaoPedidoVenda"}},
    {"UtilizaRateioCentroCusto", {"imCadCentroCusto", "imCadRateioCentroCusto", "imExportaCentroCustos"}},
    {"UtilizaRateioAreas", {"imCadNivelAreas", "imCadAreas", "imCadRateioAreas"}},
    {"UtilizaClassFinanceira", {"imCadClassificacaoFinanceira", "imExportaClassificacaoFinanceira"}},
    {"GradeProduto", {"imLctoPrecoPorGrade"}},
    {"UsaConfirmacaoEntrega",
     {"imPrazoEntregaPedido", "imConfirmcaoPrazoEntregaPedido", "imCancelaConfirmacaoPrazoEntrega",
      "imFaturaEntregasConfirmadas"}},
};

bool ConfiguracaoSim(const std::string& Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

TFMenuPrincipalKovarLoja::TFMenuPrincipalKovarLoja(TComponent* AOwner)
    : TForm(AOwner), FLogoPadrao(std::make_unique<TBitmap>()) {
  SetName("FMenuPrincipalKovarLoja");
  SetCaption("KovraEmpresarial");
  SetClientWidth(800);
  SetClientHeight(560);
  SetColor(clInfoBk);
  SetKeyPreview(true);
  MenuPrincipal = new TMainMenu(this);
  MenuPrincipal->SetName("MenuPrincipal");
  SetMenu(MenuPrincipal);
  CriaMenu();
  TBAtalhos = new TToolBar(this);
  TBAtalhos->SetName("TBAtalhos");
  TBAtalhos->SetParent(this);
  TBAtalhos->SetAlign(alTop);
  TBAtalhos->SetHeight(54);
  CriaAtalhos();
  KvStatusBar = new TKvStatusBar(this);
  KvStatusBar->SetName("KvStatusBar");
  KvStatusBar->SetParent(this);
  KvStatusBar->SetAlign(alBottom);
  KvStatusBar->SetControleFoco(true);
  imgLogo = new TImage(this);
  imgLogo->SetName("imgLogo");
  imgLogo->SetParent(this);
  imgLogo->SetBounds(250, 130, 300, 300);
  KvSeguranca = new TKvSeguranca(this);
  KvSeguranca->SetName("KvSeguranca");
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) Close();
  };
  OnClose = [this](TComponent*, TCloseAction& Acao) { ConfirmaSaida(Acao); };
}

TFMenuPrincipalKovarLoja::~TFMenuPrincipalKovarLoja() = default;

void TFMenuPrincipalKovarLoja::CriaMenu() {
  std::vector<TMenuItem*> Pais{MenuPrincipal->Items()};
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    auto* M = new TMenuItem(this);
    if (*Item.Nome) M->SetName(Item.Nome);
    M->SetCaption(Item.Caption);
    Pais.resize(static_cast<size_t>(Item.Nivel) + 1);
    Pais.back()->Add(M);
    Pais.push_back(M);
    if (Item.Acao != amSubmenu && Item.Acao != amSeparador)
      M->OnClick = [this, &Item](TComponent*) { EscolheItem(Item); };
  }
}

TSpeedButton* TFMenuPrincipalKovarLoja::CriaAtalho(const char* Nome, const char* Hint, std::function<void()> Acao) {
  auto* B = new TSpeedButton(this);
  B->SetName(Nome);
  B->SetParent(TBAtalhos);
  B->SetBounds(static_cast<int>(TBAtalhos->Controls().size() - 1) * 50, 2, 50, 50);
  B->SetHint(Hint);
  B->SetShowHint(true);
  B->OnClick = [Acao = std::move(Acao)](TComponent*) { Acao(); };
  return B;
}

void TFMenuPrincipalKovarLoja::CriaAtalhos() {
  const auto Abre = [this](const char* Rotina, TValoresAbertura Valores) {
    return [this, Rotina, Valores = std::move(Valores)] { AbreRotina(Rotina, this, Valores); };
  };
  SBProdutos = CriaAtalho("SBProdutos", "Cadastro Produtos", Abre("AbreCadProdutos", {0, 1}));
  SBEstoqueDisponivel = CriaAtalho("SBEstoqueDisponivel", "Consulta Saldo e Preço do Produto", [this] {
    if (ConfiguracaoSim("UtilizaCodigoProdutoCliente")) AbreRotina("AbreConProdutosDisponivelCliente", this, {0});
    else AbreRotina("AbreConProdutosDisponivelVendas", this, {0, 0});
  });
  SBTransportadoras = CriaAtalho("SBTransportadoras", "Tranportadoras", Abre("AbreCadTransportadoras", {0}));
  SBFornecedores = CriaAtalho("SBFornecedores", "Fornecedores", Abre("AbreCadFornecedores", {0}));
  SBCotacao = CriaAtalho("SBCotacao", "Cotação ", Abre("AbreCadCotacao", {0}));
  SBPedidoCompra = CriaAtalho("SBPedidoCompra", "Pedido de Compra", Abre("AbreCadPedidoCompra", {0}));
  SBNotaEntrada = CriaAtalho("SBNotaEntrada", "Nota Fiscal Entrada", Abre("AbreCadNotaFiscalEntrada", {0}));
  SBClientes = CriaAtalho("SBClientes", "Clientes", Abre("AbreCadClientes", {0}));
  SBOrcamento = CriaAtalho("SBOrcamento", "Orçamento", [this] {
    if (CampoConfiguracaoLoja("TipotelaOrcamento").AsString() == "R")
      AbreRotina("AbreCadOrcamentoReduzido", this, {0, 0});
    else AbreRotina("AbreCadOrcamento", this, {0, 0});
  });
  SBPedidoVenda = CriaAtalho("SBPedidoVenda", "Pedido de Venda", [this] {
    const std::string Tipo = CampoConfiguracaoLoja("TipoTelaPedidoVenda").AsString();
    if (Tipo == "R") AbreRotina("AbreCadPedidoVendaReduzido", this, {0, 0, 0, 0});
    else if (Tipo == "E") AbreRotina("AbreCadPedidoVendaExpresso", this, {0, 0});
    else AbreRotina("AbreCadPedidoVenda", this, {0, 0, 0});
  });
  SBCaixa = CriaAtalho("SBCaixa", "Caixa", [this] {
    AbreRotina(ConfiguracaoSim("UsaPedidoExpressoNoCaixa") ? "AbreCaixaExpresso" : "AbreLancamentoCaixa", this, {});
  });
  SBNotaSaida = CriaAtalho("SBNotaSaida", "Nota Fiscal", Abre("AbreCadNotaFiscalSaida", {0, 0, 0}));
  SBNotaServico = CriaAtalho("SBNotaServico", "Nota Fiscal de Serviço", Abre("AbreCadNotaFiscalServico", {0}));
  SBOrdemProducao = CriaAtalho("SBOrdemProducao", "Ordem de Produção", Abre("AbreCadOrdemProducao", {0}));
  SBLogoff = CriaAtalho("SBLogoff", "Efetuar Logoff", [this] { EfetuaLogoff(); });
}

void TFMenuPrincipalKovarLoja::Termina() {
  FFechaSemPerguntar = true;
  if (Modal()) SetModalResult(mrCancel);
  else Close();
}

void TFMenuPrincipalKovarLoja::DoShow() {
  TForm::DoShow();
  if (FMostrado) return;
  FMostrado = true;
  *FLogoPadrao = *imgLogo->Picture();
  if (KvAmbiente().Finalizando()) return;
  if (!IniciaSessao(*this)) {
    Termina();
    return;
  }
  CriaDMKovraLoja();
  ConfiguraMenuEmpresa();
  if (KvAmbiente().PkEmpresa() != 0 && ConfiguracaoSim("ExibeDataFatEntradaSistema")) VerificaDataFaturamento();
  KvStatusBar->MostraSessao();
  CarregaLogo();
}

void TFMenuPrincipalKovarLoja::HabilitaMenuSemEmpresa() {
  std::vector<TMenuItem*> Mantidos;
  for (const char* Nome : ItensSemEmpresa)
    if (auto* Item = dynamic_cast<TMenuItem*>(FindComponent(Nome))) Mantidos.push_back(Item);
  HabilitaMenu(MenuPrincipal, KvAmbiente().PkEmpresa() != 0, Mantidos);
}

void TFMenuPrincipalKovarLoja::HabilitaAtalhos() {
  const bool ComEmpresa = KvAmbiente().PkEmpresa() != 0;
  for (TSpeedButton* B : {SBProdutos, SBEstoqueDisponivel, SBTransportadoras, SBFornecedores, SBCotacao,
                          SBPedidoCompra, SBNotaEntrada, SBClientes, SBOrcamento, SBPedidoVenda, SBCaixa,
                          SBNotaSaida, SBNotaServico, SBOrdemProducao})
    B->SetEnabled(ComEmpresa);
  SBLogoff->SetEnabled(true);
}

void TFMenuPrincipalKovarLoja::HabilitaPorConfiguracao() {
  RecarregaConfiguracaoLoja();
  const auto Habilita = [this](const char* Nome, bool Valor) {
    if (auto* Item = dynamic_cast<TMenuItem*>(FindComponent(Nome))) Item->SetEnabled(Valor);
  };
  for (const auto& C : ItensPorConfiguracao) {
    const bool Sim = ConfiguracaoSim(C.Configuracao);
    for (const char* Nome : C.Itens) Habilita(Nome, Sim);
  }
  Habilita("imCadTiposGrade", ConfiguracaoSim("GradeProduto") || ConfiguracaoSim("LancaItensPedidoVendaPorGrade"));
  SBCaixa->SetEnabled(ConfiguracaoSim("UsaCaixa"));
}

void TFMenuPrincipalKovarLoja::ConfiguraMenuEmpresa() {
  HabilitaMenuSemEmpresa();
  HabilitaAtalhos();
  if (KvAmbiente().PkEmpresa() == 0) return;
  HabilitaPorConfiguracao();
  KvSeguranca->AplicaDireitos();
}

void TFMenuPrincipalKovarLoja::CarregaLogo() { *imgLogo->Picture() = *FLogoPadrao; }

void TFMenuPrincipalKovarLoja::EfetuaLogoff() {
  const bool ComEmpresa = KvAmbiente().PkEmpresa() != 0;
  if (ComEmpresa) KvSeguranca->RestauraComponentes();
  if (!AbreLibSenhaEntrada(this, false)) {
    Termina();
    return;
  }
  KvStatusBar->MostraSessao();
  CarregaLogo();
  ConfiguraMenuEmpresa();
  if (KvAmbiente().PkEmpresa() != 0) KvSeguranca->AplicaDireitos();
}

TValoresAbertura TFMenuPrincipalKovarLoja::LeValores(const TValoresAbertura& Valores) const {
  TValoresAbertura Lidos;
  for (const TValorAbertura& V : Valores) {
    switch (V.Tipo) {
      case TValorAbertura::vaEmpresaSelecionada: Lidos.emplace_back(KvAmbiente().PkEmpresa()); break;
      case TValorAbertura::vaGrupoEmpresas: Lidos.emplace_back(KvAmbiente().PkGrupoEmpresas); break;
      case TValorAbertura::vaConfiguracaoInteira:
        Lidos.emplace_back(CampoConfiguracaoLoja(V.Texto).AsInteger());
        break;
      default: Lidos.push_back(V);
    }
  }
  return Lidos;
}

void TFMenuPrincipalKovarLoja::DepoisDaAbertura(const std::string& Rotina) {
  if (Rotina == "AbreLibSelecaoEmpresas") {
    ConfiguraMenuEmpresa();
    KvStatusBar->MostraSessao();
    CarregaLogo();
  } else if (Rotina == "AbreCadEmpresa") {
    RecarregaConfiguracaoLoja();
    KvAmbiente().CarregaEmpresa();
    KvStatusBar->MostraSessao();
    CarregaLogo();
  } else if (Rotina == "AbreCadGrupoEmpresas") {
    KvAmbiente().CarregaEmpresa();
  } else if (Rotina == "AbreCadConfigKovraLoja") {
    ConfiguraMenuEmpresa();
  }
}

void TFMenuPrincipalKovarLoja::EscolheItem(const TItemMenuPrincipal& Item) {
  switch (Item.Acao) {
    case amAbre:
      AbreRotina(Item.Rotina, this, LeValores(Item.Valores));
      if (RotinaDisponivel(Item.Rotina)) DepoisDaAbertura(Item.Rotina);
      break;
    case amSair: Close(); break;
    case amLogoff: EfetuaLogoff(); break;
    default: break;
  }
}

void TFMenuPrincipalKovarLoja::ConfirmaSaida(TCloseAction& Acao) {
  if (FFechaSemPerguntar) return;
  if (Mensagem("Deseja Abandonar o Sistema ?", 3, bmSim) == mrNo) Acao = caNone;
}
