#pragma once
// The settings of the GNRE component: the common sections plus the layout
// version and the folders of the guide files, in the section "GNRe".
#include <memory>
#include <string>

#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/gnre/ConversaoGNRE.h"

class TGeralConfGNRE : public TGeralConf {
public:
  using TGeralConf::TGeralConf;

  // Layout of the guides and the lot, and version of the services used.
  TVersaoGNRE VersaoDF() const { return FVersaoDF; }
  void AtribuiVersaoDF(TVersaoGNRE Valor) { FVersaoDF = Valor; }

  void Copia(const TGeralConf& Origem) override;
  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;

private:
  TVersaoGNRE FVersaoDF = ve100;
};

class TArquivosConfGNRE : public TArquivosConf {
public:
  using TArquivosConf::TArquivosConf;

  bool EmissaoPathGNRE = false;  // folders dated by the due date, else by today
  bool SalvarApenasGNREProcessadas = false;
  std::string PathGNRE;    // empty: the common save folder
  std::string PathArqTXT;  // text files of the generated guides
  bool SalvarTXT = false;

  void Copia(const TArquivosConf& Origem) override;
  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;
  std::string MontaPathGNRE(TDateTime Data, const std::string& CNPJ, const std::string& IE);
};

class TConfiguracoesGNRE : public TConfiguracoes {
public:
  explicit TConfiguracoesGNRE(TVEZuDFe* Dono);

  TGeralConfGNRE& Geral() const { return static_cast<TGeralConfGNRE&>(TConfiguracoes::Geral()); }
  TArquivosConfGNRE& Arquivos() const {
    return static_cast<TArquivosConfGNRE&>(TConfiguracoes::Arquivos());
  }

protected:
  std::unique_ptr<TGeralConf> CriaGeral() override;
  std::unique_ptr<TArquivosConf> CriaArquivos() override;
};
