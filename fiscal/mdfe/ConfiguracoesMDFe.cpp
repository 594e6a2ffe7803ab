/*
 * Extends the common settings sections with the MDF-e fields and makes the configuration object
 * create these extended sections. Each override of copying, saving and loading runs the base
 * version first and then handles its own fields, so a new field has to be added to all three.
 * Saving and loading use the section name held by the owning configuration, and loading passes the
 * current value as default, so a key absent from the file changes nothing.
 */
#include "fiscal/mdfe/ConfiguracoesMDFe.h"

#include <filesystem>

#include "fiscal/core/Conversao.h"
#include "platform/os/IniFile.h"

namespace MDFe {

void TGeralConfMDFe::Copia(const TGeralConf& Origem) {
  TGeralConf::Copia(Origem);
  // The source may be a plain TGeralConf, which has no version to give; the current one then
  // stays.
  if (const auto* MDFe = dynamic_cast<const TGeralConfMDFe*>(&Origem)) FVersaoDF = MDFe->FVersaoDF;
}

void TGeralConfMDFe::GravaNoIni(TIniFile& Ini) const {
  TGeralConf::GravaNoIni(Ini);
  Ini.WriteInteger(FConfiguracoes.SessaoIni, "VersaoDF", FVersaoDF);
}

void TGeralConfMDFe::LeDoIni(const TIniFile& Ini) {
  TGeralConf::LeDoIni(Ini);
  // ve100 is 0 and ve300 is 1 in the file. Any number other than 0, say 7, loads as ve300, so
  // FVersaoDF never gets a value outside the enumeration.
  AtribuiVersaoDF(
      Ini.ReadInteger(FConfiguracoes.SessaoIni, "VersaoDF", FVersaoDF) == ve100 ? ve100 : ve300);
}

void TArquivosConfMDFe::Copia(const TArquivosConf& Origem) {
  TArquivosConf::Copia(Origem);
  const auto* MDFe = dynamic_cast<const TArquivosConfMDFe*>(&Origem);
  // From a source of another type only the common fields are taken; the MDF-e folders and switches
  // stay as they were.
  if (!MDFe) return;
  EmissaoPathMDFe = MDFe->EmissaoPathMDFe;
  SalvarApenasMDFeProcessados = MDFe->SalvarApenasMDFeProcessados;
  NormatizarMunicipios = MDFe->NormatizarMunicipios;
  PathMDFe = MDFe->PathMDFe;
  PathEvento = MDFe->PathEvento;
  PathArquivoMunicipios = MDFe->PathArquivoMunicipios;
}

void TArquivosConfMDFe::GravaNoIni(TIniFile& Ini) const {
  TArquivosConf::GravaNoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  Ini.WriteBool(S, "SalvarApenasMDFeProcessados", SalvarApenasMDFeProcessados);
  Ini.WriteBool(S, "EmissaoPathMDFe", EmissaoPathMDFe);
  Ini.WriteBool(S, "NormatizarMunicipios", NormatizarMunicipios);
  Ini.WriteString(S, "PathMDFe", PathMDFe);
  Ini.WriteString(S, "PathEvento", PathEvento);
  Ini.WriteString(S, "PathArquivoMunicipios", PathArquivoMunicipios);
}

void TArquivosConfMDFe::LeDoIni(const TIniFile& Ini) {
  TArquivosConf::LeDoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  SalvarApenasMDFeProcessados =
      Ini.ReadBool(S, "SalvarApenasMDFeProcessados", SalvarApenasMDFeProcessados);
  EmissaoPathMDFe = Ini.ReadBool(S, "EmissaoPathMDFe", EmissaoPathMDFe);
  NormatizarMunicipios = Ini.ReadBool(S, "NormatizarMunicipios", NormatizarMunicipios);
  PathMDFe = Ini.ReadString(S, "PathMDFe", PathMDFe);
  PathEvento = Ini.ReadString(S, "PathEvento", PathEvento);
  PathArquivoMunicipios = Ini.ReadString(S, "PathArquivoMunicipios", PathArquivoMunicipios);
}

std::string TArquivosConfMDFe::MontaPathMDFe(TDateTime Data, const std::string& CNPJ,
                                             const std::string& IE) {
  return MontaPath(PathMDFe, "MDFe", CNPJ, IE, Data, "MDFe");
}

std::string TArquivosConfMDFe::MontaPathEvento(TdfTpEvento TipoEvento, const std::string& CNPJ,
                                               const std::string& IE, TDateTime Data) {
  const std::string Pasta = MontaPath(PathEvento, "Evento", CNPJ, IE, Data, "");
  // The event type's folder hangs below the one MontaPath answered, so it has to be created here;
  // create_directories accepts an existing folder and throws when it cannot make one.
  if (!AdicionarLiteral) return Pasta;
  const std::filesystem::path ComTipo =
      std::filesystem::path(Pasta) / ConverteTipoEventoEmNome(TipoEvento);
  std::filesystem::create_directories(ComTipo);
  return ComTipo.string();
}

TConfiguracoesMDFe::TConfiguracoesMDFe(TVEZuDFe* Dono) : TConfiguracoes(Dono) {
  // The sections look this name up at each save or load, so it has to be set before the first of
  // them.
  SessaoIni = "MDFe";
  WebServices().NomeRecursoServicos = "VEZuMDFeServicos";
}

// Geral() casts to TGeralConfMDFe without a check, so this must return that type or one derived
// from it. A call made inside the base constructor would not reach this override.
std::unique_ptr<TGeralConf> TConfiguracoesMDFe::CriaGeral() {
  return std::make_unique<TGeralConfMDFe>(*this);
}

// The same bond holds between this and the unchecked cast in Arquivos().
std::unique_ptr<TArquivosConf> TConfiguracoesMDFe::CriaArquivos() {
  return std::make_unique<TArquivosConfMDFe>(*this);
}

}  // namespace MDFe
