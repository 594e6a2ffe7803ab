#pragma once
// The configuration of one company: the ten per-company configuration rows
// and the common row, edited together in tabs built from the settings
// catalogue and saved in one server transaction.
#include <map>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

struct TConfiguracaoEmpresa;

class TCadConfigKovraLoja : public TForm {
  KV_CLASSE
public:
  explicit TCadConfigKovraLoja(TComponent* AOwner);
  ~TCadConfigKovraLoja() override;

  TKvSharedConnection ShCConfiguracaoLoja;
  TKvClientDataSet cdsConfiguracaoComum, cdsConfiguracaoKovraLoja, cdsConfiguracaoGeral, cdsConfiguracaoProducao,
      cdsConfiguracaoVendas, cdsConfiguracaoFaturamento, cdsConfiguracaoContratos, cdsConfiguracaoECF,
      cdsConfiguracaoEstoque, cdsConfiguracaoSPED, cdsConfiguracaoCompras;

  TPageControl* PageControl;
  TLabel* LbExemploDescricaoGrade;
  TLabel* LbExemploDenominacaoGrade;
  TButton* BtnValidaFormula;
  TPopupMenu* PmFormula;
  TButton* BtnConfiguraEmail;
  TPopupMenu* PmConfiguraEmail;
  TButton* BtnLogo;
  TButton* BtnCertificado;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The eleven datasets, the common one first and the store's second.
  std::vector<TKvClientDataSet*> DataSets();
  // The control of a catalogue column; null when the form shows none.
  TWinControl* ControleDaColuna(const std::string& Coluna) const;
  TTabSheet* Folha(const std::string& Caminho) const;
  int PkEmpresa() const { return FPkEmpresa; }
  bool Confirmado() const { return FConfirmado; }

  // The company edited (0: the current one) and its rows read again.
  void Abre(int PkEmpresa);

protected:
  void DoShow() override;

private:
  struct TControleConfiguracao {
    const TConfiguracaoEmpresa* Configuracao;
    TWinControl* Controle;
    TKvClientDataSet* DataSet;
  };
  TKvClientDataSet& DataSetDaTabela(const std::string& Tabela);
  TDataSource& FonteDaTabela(const std::string& Tabela);
  void CriaFolhas();
  TWinControl* CriaControle(const TConfiguracaoEmpresa& C);
  void PoeControles();
  void CriaBotoes();
  void LigaRegras();
  void LigaOperacoesDoEstoque();
  void LigaContaECarteira();
  void LigaItensGrade();
  void NovaLinha(TKvClientDataSet& DataSet);
  void EmEdicao();

  // Each dependent control enabled only while its master is checked; off,
  // in edit, a check box is unchecked and a number set to 0.
  void AplicaDependentes(const std::string& Mestre, const std::vector<std::string>& Dependentes);
  void AplicaDependencias();
  void MostraExemplosGrade();
  bool Marcado(const std::string& Coluna) const;
  void AtribuiColuna(const std::string& Coluna, const std::string& Valor);
  std::string Valor(const std::string& Coluna) const;

  bool ValidaCasasDecimais(const std::string& Coluna);
  bool ValidaFormula(const std::string& Coluna);
  bool ValidaSerieNota();
  void AcrescentaFormula(const std::string& Linha);
  void AplicaContaEmail(const std::string& Host, const std::string& SSL, const std::string& TLS);
  void EscolhePasta(const std::string& Coluna);
  void EscolheLogo();
  void Confirma();

  int FPkEmpresa = 0;
  bool FConfirmado = false;
  std::map<std::string, TDataSource> FFontes;  // by table
  std::map<std::string, TTabSheet*> FFolhas;   // by page path
  std::map<std::string, TGroupBox*> FGrupos;   // by page path
  std::map<std::string, TControleConfiguracao> FControles;  // by column, upper case
  std::string FValorAoEntrar;
};

// Opens the form for the company (0: the current one) when the user has the
// access right to it.
void AbreCadConfigKovraLoja(TComponent* Dono, int PkEmpresa);
