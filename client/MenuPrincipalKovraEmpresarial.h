#pragma once
// The main form TFMenuPrincipalKovarLoja: the main menu built from its
// table, the toolbar of shortcuts, the logo and the status bar. Its first
// show runs the start-up session (splash, connection, login); the company,
// its settings and the user's rights enable the items and buttons.
#include <memory>

#include "client/ItensMenuPrincipal.h"
#include "platform/ui/Forms.h"

class TDataSource;
class TKvClientDataSet;
class TKvDbGrid;
class TKvSeguranca;
class TKvSharedConnection;
class TKvStatusBar;

class TFMenuPrincipalKovarLoja : public TForm {
  KV_CLASSE
public:
  explicit TFMenuPrincipalKovarLoja(TComponent* AOwner);
  ~TFMenuPrincipalKovarLoja() override;

  TMainMenu* MenuPrincipal;
  TImage* imgLogo;
  TKvStatusBar* KvStatusBar;
  TToolBar* TBAtalhos;
  TSpeedButton *SBProdutos, *SBEstoqueDisponivel, *SBTransportadoras, *SBFornecedores, *SBCotacao,
      *SBPedidoCompra, *SBNotaEntrada, *SBClientes, *SBOrcamento, *SBPedidoVenda, *SBCaixa, *SBNotaSaida,
      *SBNotaServico, *SBOrdemProducao, *SBExibeAlertas, *SBLogoff;
  TKvSeguranca* KvSeguranca;
  TKvDbGrid* DBGAlertasSistema;
  TTimer* TmAlertasSistema;
  TKvClientDataSet& cdsAlertasSistema() const { return *FAlertasSistema; }

  // Ends the run without the closing question.
  void Termina();
  bool FechaSemPerguntar() const { return FFechaSemPerguntar; }
  const TBitmap& LogoPadrao() const { return *FLogoPadrao; }

  void ConfiguraMenuEmpresa();
  void HabilitaMenuSemEmpresa();
  void HabilitaAtalhos();
  void CarregaLogo();
  void EfetuaLogoff();
  void AtualizaAlertas();
  // The double-click on the alerts grid: the current alert's form.
  void AbreAlerta();

protected:
  void DoShow() override;

private:
  void CriaMenu();
  TSpeedButton* CriaAtalho(const char* Nome, const char* Hint, const char* Icone, std::function<void()> Acao);
  void CriaAtalhos();
  void EscolheItem(const TItemMenuPrincipal& Item);
  TValoresAbertura LeValores(const TValoresAbertura& Valores) const;
  void DepoisDaAbertura(const std::string& Rotina);
  void HabilitaPorConfiguracao();
  void ConfirmaSaida(TCloseAction& Acao);
  std::unique_ptr<TBitmap> FLogoPadrao;
  std::unique_ptr<TKvSharedConnection> ShCProcedure;
  std::unique_ptr<TKvClientDataSet> FAlertasSistema;
  std::unique_ptr<TDataSource> dsAlertasSistema;
  bool FFechaSemPerguntar = false, FMostrado = false;
};
