#include "fiscal/nfe/ConfiguracoesNFe.h"

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeException.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

void TGeralConfNFe::AtribuiModeloDF(TdfModeloDF Valor) {
  FModeloDF = Valor;
  FModeloDFCodigo = std::stoi(ConverteModeloDFEmTexto(Valor));
}

void TGeralConfNFe::AtribuiIdCSC(const std::string& Valor) {
  const std::string Numero = std::to_string(TentaLeInteiro64(Utf8::Apara(Valor)).value_or(0));
  FIdCSC = Numero.size() >= 6 ? Numero.substr(0, 6) : std::string(6 - Numero.size(), '0') + Numero;
}

namespace {

// A stored version outside 0-3 is refused rather than taken for another.
TdfVersaoQrCode LeVersaoQRCode(const TIniFile& Ini, const std::string& Secao,
                               TdfVersaoQrCode Atual) {
  const int Versao = Ini.ReadInteger(Secao, "VersaoQRCode", Atual);
  if (Versao < veqr000 || Versao > veqr300)
    throw EVEZuDFeException("Versão do QR Code inválida: " + std::to_string(Versao));
  return static_cast<TdfVersaoQrCode>(Versao);
}

}  // namespace

void TGeralConfNFe::AtribuiCSC(const std::string& Valor) { FCSC = Utf8::Apara(Valor); }

void TGeralConfNFe::GravaNoIni(TIniFile& Ini) const {
  TGeralConf::GravaNoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  Ini.WriteString(S, "IdCSC", FIdCSC);
  FConfiguracoes.GravaSegredoNoIni(Ini, S, "CSC", FCSC);
  Ini.WriteInteger(S, "ModeloDF", FModeloDF);
  Ini.WriteInteger(S, "VersaoDF", FVersaoDF);
  Ini.WriteBool(S, "AtualizarXMLCancelado", AtualizarXMLCancelado);
  Ini.WriteInteger(S, "VersaoQRCode", VersaoQRCode);
  Ini.WriteBool(S, "CamposFatObrigatorios", CamposFatObrigatorios);
  Ini.WriteInteger(S, "TagNT2018005", ForcarGerarTagRejeicao938);
  Ini.WriteInteger(S, "ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906);
}

void TGeralConfNFe::LeDoIni(const TIniFile& Ini) {
  TGeralConf::LeDoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  AtribuiIdCSC(Ini.ReadString(S, "IdCSC", FIdCSC));
  AtribuiCSC(FConfiguracoes.LeSegredoDoIni(Ini, S, "CSC", FCSC, TFormaAntigaSegredo::Protegido));
  AtribuiModeloDF(LeEnumerado(Ini, S, "ModeloDF", FModeloDF, moNFCe));
  AtribuiVersaoDF(LeEnumerado(Ini, S, "VersaoDF", FVersaoDF, ve400));
  AtualizarXMLCancelado = Ini.ReadBool(S, "AtualizarXMLCancelado", AtualizarXMLCancelado);
  VersaoQRCode = LeVersaoQRCode(Ini, S, VersaoQRCode);
  CamposFatObrigatorios = Ini.ReadBool(S, "CamposFatObrigatorios", CamposFatObrigatorios);
  ForcarGerarTagRejeicao938 = LeEnumerado(Ini, S, "TagNT2018005", ForcarGerarTagRejeicao938, fgtSempre);
  ForcarGerarTagRejeicao906 =
      LeEnumerado(Ini, S, "ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906, fgtSempre);
}

void TArquivosConfNFe::GravaNoIni(TIniFile& Ini) const {
  TArquivosConf::GravaNoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  Ini.WriteBool(S, "SalvarEvento", SalvarEvento);
  Ini.WriteBool(S, "SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
  Ini.WriteBool(S, "EmissaoPathNFe", EmissaoPathNFe);
  Ini.WriteBool(S, "NormatizarMunicipios", NormatizarMunicipios);
  Ini.WriteString(S, "PathNFe", PathNFe);
  Ini.WriteString(S, "PathInu", PathInu);
  Ini.WriteString(S, "PathEvento", PathEvento);
  Ini.WriteString(S, "PathArquivoMunicipios", PathArquivoMunicipios);
}

void TArquivosConfNFe::LeDoIni(const TIniFile& Ini) {
  TArquivosConf::LeDoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  SalvarEvento = Ini.ReadBool(S, "SalvarEvento", SalvarEvento);
  SalvarApenasNFeProcessadas =
      Ini.ReadBool(S, "SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
  EmissaoPathNFe = Ini.ReadBool(S, "EmissaoPathNFe", EmissaoPathNFe);
  NormatizarMunicipios = Ini.ReadBool(S, "NormatizarMunicipios", NormatizarMunicipios);
  PathNFe = Ini.ReadString(S, "PathNFe", PathNFe);
  PathInu = Ini.ReadString(S, "PathInu", PathInu);
  PathEvento = Ini.ReadString(S, "PathEvento", PathEvento);
  PathArquivoMunicipios = Ini.ReadString(S, "PathArquivoMunicipios", PathArquivoMunicipios);
}

std::string TArquivosConfNFe::MontaPathNFe(TDateTime Data, const std::string& CNPJ,
                                           const std::string& IE, int Modelo) {
  std::string Nome;
  if (Modelo == 0)
    Nome = FConfiguracoes.Dono() ? FConfiguracoes.Dono()->ObtemNomeModeloDFe() : "NFe";
  else if (Modelo == 55)
    Nome = ObtemNomeModeloDF(moNFe);
  else if (Modelo == 65)
    Nome = ObtemNomeModeloDF(moNFCe);
  return MontaPath(PathNFe, Nome, CNPJ, IE, Data, Nome);
}

std::string TArquivosConfNFe::MontaPathInu(const std::string& CNPJ, const std::string& IE) {
  return MontaPath(PathInu, "Inu", CNPJ, IE, 0, "");
}

std::string TArquivosConfNFe::MontaPathEvento(TdfTpEvento TipoEvento, const std::string& CNPJ,
                                              const std::string& IE, TDateTime Data) {
  return AcrescentaTipoEvento(MontaPath(PathEvento, "Evento", CNPJ, IE, Data, ""), TipoEvento);
}

TConfiguracoesNFe::TConfiguracoesNFe(TVEZuDFe* Dono) : TConfiguracoes(Dono) {
  SessaoIni = "NFe";
  WebServices().NomeRecursoServicos = "VEZuNFeServicos";
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CriaGeral() {
  return std::make_unique<TGeralConfNFe>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CriaArquivos() {
  return std::make_unique<TArquivosConfNFe>(*this);
}
