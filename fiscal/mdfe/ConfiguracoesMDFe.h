#pragma once
// The settings of the MDF-e component: the common sections plus the layout
// version, the MDF-e and event folders and the saving switches, in the
// section "MDFe".
#include <memory>
#include <string>

#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/mdfe/ConversaoMDFe.h"

namespace MDFe {

class TGeralConfMDFe : public TGeralConf {
public:
  using TGeralConf::TGeralConf;

  // Layout of new manifests and version of the requests.
  TVersaoMDFe VersaoDF() const { return FVersaoDF; }
  void AtribuiVersaoDF(TVersaoMDFe Valor) { FVersaoDF = Valor; }

  void Copia(const TGeralConf& Origem) override;
  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;

private:
  TVersaoMDFe FVersaoDF = ve300;
};

class TArquivosConfMDFe : public TArquivosConf {
public:
  using TArquivosConf::TArquivosConf;

  bool EmissaoPathMDFe = false;  // folders dated by dhEmi, else by today
  bool SalvarApenasMDFeProcessados = false;
  bool NormatizarMunicipios = false;
  std::string PathMDFe;    // empty: the common save folder
  std::string PathEvento;  // empty: the common save folder
  std::string PathArquivoMunicipios;

  void Copia(const TArquivosConf& Origem) override;
  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;
  std::string MontaPathMDFe(TDateTime Data, const std::string& CNPJ, const std::string& IE);
  // With AdicionarLiteral on, inside a sub-folder named after the event type.
  std::string MontaPathEvento(TdfTpEvento TipoEvento, const std::string& CNPJ,
                              const std::string& IE, TDateTime Data);
};

class TConfiguracoesMDFe : public TConfiguracoes {
public:
  explicit TConfiguracoesMDFe(TVEZuDFe* Dono);

  TGeralConfMDFe& Geral() const { return static_cast<TGeralConfMDFe&>(TConfiguracoes::Geral()); }
  TArquivosConfMDFe& Arquivos() const {
    return static_cast<TArquivosConfMDFe&>(TConfiguracoes::Arquivos());
  }

protected:
  std::unique_ptr<TGeralConf> CriaGeral() override;
  std::unique_ptr<TArquivosConf> CriaArquivos() override;
};

}  // namespace MDFe
