#include "fiscal/gnre/ConfiguracoesGNRE.h"

#include "platform/os/IniFile.h"

void TGeralConfGNRE::Copia(const TGeralConf& Origem) {
  TGeralConf::Copia(Origem);
  if (const auto* GNRE = dynamic_cast<const TGeralConfGNRE*>(&Origem)) FVersaoDF = GNRE->FVersaoDF;
}

void TGeralConfGNRE::GravaNoIni(TIniFile& Ini) const {
  TGeralConf::GravaNoIni(Ini);
  Ini.WriteInteger(FConfiguracoes.SessaoIni, "VersaoDF", FVersaoDF);
}

void TGeralConfGNRE::LeDoIni(const TIniFile& Ini) {
  TGeralConf::LeDoIni(Ini);
  AtribuiVersaoDF(
      Ini.ReadInteger(FConfiguracoes.SessaoIni, "VersaoDF", FVersaoDF) == ve200 ? ve200 : ve100);
}

void TArquivosConfGNRE::Copia(const TArquivosConf& Origem) {
  TArquivosConf::Copia(Origem);
  const auto* GNRE = dynamic_cast<const TArquivosConfGNRE*>(&Origem);
  if (!GNRE) return;
  EmissaoPathGNRE = GNRE->EmissaoPathGNRE;
  SalvarApenasGNREProcessadas = GNRE->SalvarApenasGNREProcessadas;
  PathGNRE = GNRE->PathGNRE;
  PathArqTXT = GNRE->PathArqTXT;
  SalvarTXT = GNRE->SalvarTXT;
}

void TArquivosConfGNRE::GravaNoIni(TIniFile& Ini) const {
  TArquivosConf::GravaNoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  Ini.WriteBool(S, "SalvarApenasGNREProcessadas", SalvarApenasGNREProcessadas);
  Ini.WriteBool(S, "EmissaoPathGNRE", EmissaoPathGNRE);
  Ini.WriteString(S, "PathGNRE", PathGNRE);
  Ini.WriteString(S, "PathArqTXT", PathArqTXT);
  Ini.WriteBool(S, "SalvarTXT", SalvarTXT);
}

void TArquivosConfGNRE::LeDoIni(const TIniFile& Ini) {
  TArquivosConf::LeDoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  SalvarApenasGNREProcessadas =
      Ini.ReadBool(S, "SalvarApenasGNREProcessadas", SalvarApenasGNREProcessadas);
  EmissaoPathGNRE = Ini.ReadBool(S, "EmissaoPathGNRE", EmissaoPathGNRE);
  PathGNRE = Ini.ReadString(S, "PathGNRE", PathGNRE);
  PathArqTXT = Ini.ReadString(S, "PathArqTXT", PathArqTXT);
  SalvarTXT = Ini.ReadBool(S, "SalvarTXT", SalvarTXT);
}

std::string TArquivosConfGNRE::MontaPathGNRE(TDateTime Data, const std::string& CNPJ,
                                             const std::string& IE) {
  return MontaPath(PathGNRE, "GNRE", CNPJ, IE, Data, "");
}

TConfiguracoesGNRE::TConfiguracoesGNRE(TVEZuDFe* Dono) : TConfiguracoes(Dono) {
  SessaoIni = "GNRe";
  WebServices().NomeRecursoServicos = "VEZuGNREServicos";
}

std::unique_ptr<TGeralConf> TConfiguracoesGNRE::CriaGeral() {
  return std::make_unique<TGeralConfGNRE>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesGNRE::CriaArquivos() {
  return std::make_unique<TArquivosConfGNRE>(*this);
}
