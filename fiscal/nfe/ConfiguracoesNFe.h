#pragma once
// The settings of the NF-e component: the common sections, with the general
// and file sections made for the NF-e (model and layout version, the NFC-e
// CSC and QR code version, the writer switches, the folders of notes, events
// and invalidations), in the section "NFe".
#include <memory>
#include <string>

#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/nfe/ConversaoNFe.h"

class TGeralConfNFe : public TGeralConf {
public:
  using TGeralConf::TGeralConf;

  TdfModeloDF ModeloDF() const { return FModeloDF; }
  // Also sets ModeloDFCodigo.
  void AtribuiModeloDF(TdfModeloDF Valor);
  int ModeloDFCodigo() const { return FModeloDFCodigo; }  // 55 or 65
  TdfVersaoDF VersaoDF() const { return FVersaoDF; }
  void AtribuiVersaoDF(TdfVersaoDF Valor) { FVersaoDF = Valor; }
  bool AtualizarXMLCancelado = false;
  // Six digits: the integer value (0 when not a number), zero-padded; a
  // longer number keeps its first six digits.
  const std::string& IdCSC() const { return FIdCSC; }
  void AtribuiIdCSC(const std::string& Valor);
  // A secret shared with the tax office: stored trimmed, written to the
  // settings file only encrypted.
  const std::string& CSC() const { return FCSC; }
  void AtribuiCSC(const std::string& Valor);
  TdfVersaoQrCode VersaoQRCode = veqr200;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;

  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;

private:
  TdfModeloDF FModeloDF = moNFe;
  int FModeloDFCodigo = 55;
  TdfVersaoDF FVersaoDF = ve400;
  std::string FIdCSC, FCSC;
};

class TArquivosConfNFe : public TArquivosConf {
public:
  using TArquivosConf::TArquivosConf;

  bool EmissaoPathNFe = false;  // note folders dated by the issue, else by today
  bool SalvarEvento = false;
  bool SalvarApenasNFeProcessadas = false;  // nothing saved at signing
  bool NormatizarMunicipios = false;
  std::string PathNFe;
  std::string PathInu;
  std::string PathEvento;
  std::string PathArquivoMunicipios;

  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;
  // Modelo 0 is the component's model; 55 names "NFe", 65 "NFCe".
  std::string MontaPathNFe(TDateTime Data, const std::string& CNPJ, const std::string& IE,
                           int Modelo);
  std::string MontaPathInu(const std::string& CNPJ, const std::string& IE);
  using TArquivosConf::MontaPathEvento;
  std::string MontaPathEvento(TdfTpEvento TipoEvento, const std::string& CNPJ,
                              const std::string& IE, TDateTime Data);
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
  explicit TConfiguracoesNFe(TVEZuDFe* Dono);

  TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
  TArquivosConfNFe& Arquivos() const {
    return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos());
  }

protected:
  std::unique_ptr<TGeralConf> CriaGeral() override;
  std::unique_ptr<TArquivosConf> CriaArquivos() override;
};
