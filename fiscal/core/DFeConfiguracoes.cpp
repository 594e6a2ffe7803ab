#include "fiscal/core/DFeConfiguracoes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fiscal/core/DFe.h"
#include "fiscal/core/RecursosServicos.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"

namespace {

const char* const FormatoAlertaPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

struct TPresetBibliotecas {
  TSSLLib Lib;
  TSSLCryptLib Crypt;
  TSSLHttpLib Http;
  TSSLXmlSignLib XmlSign;
};

// In the order a change of one library looks for a preset matching all three.
constexpr TPresetBibliotecas Presets[] = {
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libNone, cryNone, httpNone, xsNone},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
};

std::string ComDelimitador(const std::string& Pasta) {
  if (Pasta.empty() || Pasta.back() == '/') return Pasta;
  return Pasta + "/";
}

std::string LetrasEDigitos(const std::string& Texto) {
  std::string R;
  for (char C : Utf8::SemAcentos(Texto))
    if ((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) R += C;
  return R;
}

TChaveSegredos AbreChave(const std::string& ArquivoChave) {
  return TChaveSegredos::Abre(ArquivoChave.empty() ? ArquivoChaveSegredos()
                                                   : std::filesystem::path(ArquivoChave));
}

void CriaPasta(const std::string& Pasta) {
  std::error_code Erro;
  std::filesystem::create_directories(Pasta, Erro);
  if (Erro && !std::filesystem::is_directory(Pasta))
    throw EInOutError("Não foi possível criar a pasta " + Pasta + ": " + Erro.message());
}

}  // namespace

// General settings.

void TGeralConf::AtribuiSSLLib(TSSLLib Valor) {
  for (const TPresetBibliotecas& P : Presets)
    if (P.Lib == Valor) {
      FSSLCryptLib = P.Crypt;
      FSSLHttpLib = P.Http;
      FSSLXmlSignLib = P.XmlSign;
    }
  FSSLLib = Valor;
  PassaBibliotecas();
}

void TGeralConf::AtribuiSSLCryptLib(TSSLCryptLib Valor) {
  FSSLCryptLib = Valor;
  AtualizaSSLLib();
}

void TGeralConf::AtribuiSSLHttpLib(TSSLHttpLib Valor) {
  FSSLHttpLib = Valor;
  AtualizaSSLLib();
}

void TGeralConf::AtribuiSSLXmlSignLib(TSSLXmlSignLib Valor) {
  FSSLXmlSignLib = Valor;
  AtualizaSSLLib();
}

void TGeralConf::AtualizaSSLLib() {
  FSSLLib = libCustom;
  for (const TPresetBibliotecas& P : Presets)
    if (P.Crypt == FSSLCryptLib && P.Http == FSSLHttpLib && P.XmlSign == FSSLXmlSignLib) {
      FSSLLib = P.Lib;
      break;
    }
  PassaBibliotecas();
}

void TGeralConf::PassaBibliotecas() {
  TDFeSSL* SSL = FConfiguracoes.SSL();
  if (!SSL) return;
  SSL->SSLCryptLib = FSSLCryptLib;
  SSL->SSLHttpLib = FSSLHttpLib;
  SSL->SSLXmlSignLib = FSSLXmlSignLib;
}

int TGeralConf::FormaEmissaoCodigo() const {
  return std::stoi(ConverteTipoEmissaoEmTexto(FormaEmissao));
}

std::string TGeralConf::FormatoAlerta() const {
  for (const char* Marca : {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"})
    if (FFormatoAlerta.find(Marca) != std::string::npos) return FFormatoAlerta;
  return FormatoAlertaPadrao;
}

void TGeralConf::Copia(const TGeralConf& Origem) {
  AtribuiSSLLib(Origem.SSLLib());
  AtribuiSSLCryptLib(Origem.SSLCryptLib());
  AtribuiSSLHttpLib(Origem.SSLHttpLib());
  AtribuiSSLXmlSignLib(Origem.SSLXmlSignLib());
  FormaEmissao = Origem.FormaEmissao;
  Salvar = Origem.Salvar;
  ExibirErroSchema = Origem.ExibirErroSchema;
  AtribuiFormatoAlerta(Origem.FormatoAlerta());
  RetirarAcentos = Origem.RetirarAcentos;
  RetirarEspacos = Origem.RetirarEspacos;
  IdentarXML = Origem.IdentarXML;
  ValidarDigest = Origem.ValidarDigest;
}

void TGeralConf::GravaNoIni(TIniFile& Ini) const {
  Ini.WriteInteger("DFe", "SSLCryptLib", FSSLCryptLib);
  Ini.WriteInteger("DFe", "SSLHttpLib", FSSLHttpLib);
  Ini.WriteInteger("DFe", "SSLXmlSignLib", FSSLXmlSignLib);
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  Ini.WriteInteger(S, "FormaEmissao", FormaEmissao);
  Ini.WriteBool(S, "SalvarGer", Salvar);
  Ini.WriteBool(S, "ExibirErroSchema", ExibirErroSchema);
  Ini.WriteString(S, "FormatoAlerta", FormatoAlerta());
  Ini.WriteBool(S, "RetirarAcentos", RetirarAcentos);
  Ini.WriteBool(S, "RetirarEspacos", RetirarEspacos);
  Ini.WriteBool(S, "IdentarXML", IdentarXML);
  Ini.WriteBool(S, "ValidarDigest", ValidarDigest);
}

void TGeralConf::LeDoIni(const TIniFile& Ini) {
  AtribuiSSLCryptLib(LeEnumerado(Ini, "DFe", "SSLCryptLib", FSSLCryptLib, cryWinCrypt));
  AtribuiSSLHttpLib(LeEnumerado(Ini, "DFe", "SSLHttpLib", FSSLHttpLib, httpIndy));
  AtribuiSSLXmlSignLib(LeEnumerado(Ini, "DFe", "SSLXmlSignLib", FSSLXmlSignLib, xsLibXml2));
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  FormaEmissao = LeEnumerado(Ini, S, "FormaEmissao", FormaEmissao, teOffLine);
  Salvar = Ini.ReadBool(S, "SalvarGer", Salvar);
  ExibirErroSchema = Ini.ReadBool(S, "ExibirErroSchema", ExibirErroSchema);
  AtribuiFormatoAlerta(Ini.ReadString(S, "FormatoAlerta", FormatoAlerta()));
  RetirarAcentos = Ini.ReadBool(S, "RetirarAcentos", RetirarAcentos);
  RetirarEspacos = Ini.ReadBool(S, "RetirarEspacos", RetirarEspacos);
  IdentarXML = Ini.ReadBool(S, "IdentarXML", IdentarXML);
  ValidarDigest = Ini.ReadBool(S, "ValidarDigest", ValidarDigest);
}

// Web-service settings.

void TWebServicesConf::AtribuiUF(const std::string& Valor) {
  const int Codigo = ObtemCodigoDaUf(Valor);
  if (Codigo <= 0) return;
  FUF = Valor;
  FUFCodigo = Codigo;
}

void TWebServicesConf::AtribuiProxyHost(const std::string& Valor) {
  if (Valor == FProxyHost) return;
  FProxyHost = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->ProxyHost = Valor;
}

void TWebServicesConf::AtribuiProxyPort(const std::string& Valor) {
  if (Valor == FProxyPort) return;
  FProxyPort = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->ProxyPort = Valor;
}

void TWebServicesConf::AtribuiProxyUser(const std::string& Valor) {
  if (Valor == FProxyUser) return;
  FProxyUser = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->ProxyUser = Valor;
}

void TWebServicesConf::AtribuiProxyPass(const std::string& Valor) {
  if (Valor == FProxyPass) return;
  FProxyPass = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->ProxyPass = Valor;
}

void TWebServicesConf::AtribuiTentativas(int Valor) { FTentativas = Valor < 1 ? 5 : Valor; }

void TWebServicesConf::AtribuiIntervaloTentativas(uint32_t Valor) {
  FIntervaloTentativas = Valor <= 1000 ? 1000 : Valor;
}

void TWebServicesConf::AtribuiTimeOut(int Valor) {
  if (Valor == FTimeOut) return;
  FTimeOut = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->TimeOut = Valor;
}

void TWebServicesConf::AtribuiTimeOutPorThread(bool Valor) {
  if (Valor == FTimeOutPorThread) return;
  FTimeOutPorThread = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->TimeOutPorThread = Valor;
}

void TWebServicesConf::AtribuiSSLType(TSSLType Valor) {
  if (Valor == FSSLType) return;
  FSSLType = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->SSLType = Valor;
}

std::string TWebServicesConf::LeArquivoServicos() const {
  const std::string Arquivo = Utf8::Apara(FConfiguracoes.Arquivos().IniServicos());
  if (Arquivo.empty() || !std::filesystem::is_regular_file(Arquivo)) return {};
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::stringstream Texto;
  Texto << Entrada.rdbuf();
  return Texto.str();
}

std::string TWebServicesConf::LeRecursoServicos() const {
  return std::string(RecursoServicos(NomeRecursoServicos));
}

void TWebServicesConf::CarregaServicos() {
  std::string Texto = LeArquivoServicos();
  if (Texto.empty()) Texto = LeRecursoServicos();
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  Params.clear();
  std::istringstream Fluxo(Texto);
  std::string Linha;
  while (std::getline(Fluxo, Linha)) {
    if (Linha.ends_with('\r')) Linha.pop_back();
    Params.push_back(Linha);
  }
}

void TWebServicesConf::Copia(const TWebServicesConf& Origem) {
  Visualizar = Origem.Visualizar;
  AtribuiUF(Origem.UF());
  Ambiente = Origem.Ambiente;
  AtribuiProxyHost(Origem.ProxyHost());
  AtribuiProxyPort(Origem.ProxyPort());
  AtribuiProxyUser(Origem.ProxyUser());
  AtribuiProxyPass(Origem.ProxyPass());
  AguardarConsultaRet = Origem.AguardarConsultaRet;
  AtribuiTentativas(Origem.Tentativas());
  AtribuiIntervaloTentativas(Origem.IntervaloTentativas());
  AjustaAguardaConsultaRet = Origem.AjustaAguardaConsultaRet;
  Salvar = Origem.Salvar;
  Params = Origem.Params;
  AtribuiTimeOut(Origem.TimeOut());
  AtribuiTimeOutPorThread(Origem.TimeOutPorThread());
  QuebradeLinha = Origem.QuebradeLinha;
  TimeZoneConf.Copia(Origem.TimeZoneConf);
  AtribuiSSLType(Origem.SSLType());
  NomeRecursoServicos = Origem.NomeRecursoServicos;
}

void TWebServicesConf::GravaNoIni(TIniFile& Ini) const {
  Ini.WriteString("DFe", "UF", FUF);
  Ini.WriteInteger("DFe", "TimeZone.Modo", TimeZoneConf.ModoDeteccao());
  Ini.WriteString("DFe", "TimeZone.Str", TimeZoneConf.TimeZoneStr());
  Ini.WriteString("Proxy", "Servidor", FProxyHost);
  Ini.WriteString("Proxy", "Porta", FProxyPort);
  Ini.WriteString("Proxy", "Usuario", FProxyUser);
  FConfiguracoes.GravaSegredoNoIni(Ini, "Proxy", "Senha", FProxyPass);
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  Ini.WriteInteger(S, "Ambiente", Ambiente);
  Ini.WriteBool(S, "SalvarWS", Salvar);
  Ini.WriteInteger(S, "Timeout", FTimeOut);
  Ini.WriteBool(S, "TimeoutPorThread", FTimeOutPorThread);
  Ini.WriteBool(S, "Visualizar", Visualizar);
  Ini.WriteBool(S, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  Ini.WriteInteger(S, "AguardarConsultaRet", static_cast<int>(AguardarConsultaRet));
  Ini.WriteInteger(S, "IntervaloTentativas", static_cast<int>(FIntervaloTentativas));
  Ini.WriteInteger(S, "Tentativas", FTentativas);
  Ini.WriteInteger(S, "SSLType", FSSLType);
  Ini.WriteString(S, "QuebradeLinha", QuebradeLinha);
}

void TWebServicesConf::LeDoIni(const TIniFile& Ini) {
  AtribuiUF(Ini.ReadString("DFe", "UF", FUF));
  TimeZoneConf.AtribuiModoDeteccao(
      LeEnumerado(Ini, "DFe", "TimeZone.Modo", TimeZoneConf.ModoDeteccao(), tzManual));
  TimeZoneConf.AtribuiTimeZoneStr(
      Ini.ReadString("DFe", "TimeZone.Str", TimeZoneConf.TimeZoneStr()));
  AtribuiProxyHost(Ini.ReadString("Proxy", "Servidor", FProxyHost));
  AtribuiProxyPort(Ini.ReadString("Proxy", "Porta", FProxyPort));
  AtribuiProxyUser(Ini.ReadString("Proxy", "Usuario", FProxyUser));
  AtribuiProxyPass(
      FConfiguracoes.LeSegredoDoIni(Ini, "Proxy", "Senha", FProxyPass, TFormaAntigaSegredo::Proxy));
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  Ambiente = LeEnumerado(Ini, S, "Ambiente", Ambiente, taHomologacao);
  Salvar = Ini.ReadBool(S, "SalvarWS", Salvar);
  AtribuiTimeOut(Ini.ReadInteger(S, "Timeout", FTimeOut));
  AtribuiTimeOutPorThread(Ini.ReadBool(S, "TimeoutPorThread", FTimeOutPorThread));
  Visualizar = Ini.ReadBool(S, "Visualizar", Visualizar);
  AjustaAguardaConsultaRet = Ini.ReadBool(S, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  AguardarConsultaRet = static_cast<uint32_t>(
      Ini.ReadInteger(S, "AguardarConsultaRet", static_cast<int>(AguardarConsultaRet)));
  AtribuiIntervaloTentativas(static_cast<uint32_t>(
      Ini.ReadInteger(S, "IntervaloTentativas", static_cast<int>(FIntervaloTentativas))));
  AtribuiTentativas(Ini.ReadInteger(S, "Tentativas", FTentativas));
  AtribuiSSLType(LeEnumerado(Ini, S, "SSLType", FSSLType, LT_SSHv2));
  QuebradeLinha = Ini.ReadString(S, "QuebradeLinha", QuebradeLinha);
}

// Certificate settings.

void TCertificadosConf::AtribuiURLPFX(const std::string& Valor) {
  if (Valor == FURLPFX) return;
  FURLPFX = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->AtribuiURLPFX(Valor);
}

void TCertificadosConf::AtribuiArquivoPFX(const std::string& Valor) {
  if (Valor == FArquivoPFX) return;
  FArquivoPFX = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->AtribuiArquivoPFX(Valor);
}

void TCertificadosConf::AtribuiDadosPFX(const std::string& Valor) {
  if (Valor == FDadosPFX) return;
  FDadosPFX = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->AtribuiDadosPFX(Valor);
}

void TCertificadosConf::AtribuiNumeroSerie(const std::string& Valor) {
  std::string Limpo;
  for (char C : Utf8::Maiusculas(Valor))
    if (C != ' ') Limpo += C;
  if (Limpo == FNumeroSerie) return;
  FNumeroSerie = Limpo;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->AtribuiNumeroSerie(Limpo);
}

std::string TCertificadosConf::Senha() const {
  return CifraChaveRepetida(FSenhaCifrada, FChaveSenha);
}

void TCertificadosConf::AtribuiSenha(const std::string& Valor) {
  const bool Mudou = Valor != Senha();
  // A new key each time: the time of day as hours to milliseconds.
  FChaveSenha = FormatDateTime("hhnnsszzz", Now());
  FSenhaCifrada = CifraChaveRepetida(Valor, FChaveSenha);
  if (!Mudou) return;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->AtribuiSenha(Valor);
}

void TCertificadosConf::AtribuiArquivoCA(const std::string& Valor) {
  FArquivoCA = Valor;
  if (TDFeSSL* SSL = FConfiguracoes.SSL()) SSL->ArquivoCA = Valor;
}

void TCertificadosConf::Copia(const TCertificadosConf& Origem) {
  AtribuiURLPFX(Origem.URLPFX());
  AtribuiArquivoPFX(Origem.ArquivoPFX());
  AtribuiDadosPFX(Origem.DadosPFX());
  AtribuiNumeroSerie(Origem.NumeroSerie());
  AtribuiSenha(Origem.Senha());
  VerificarValidade = Origem.VerificarValidade;
  AtribuiArquivoCA(Origem.ArquivoCA());
}

void TCertificadosConf::GravaNoIni(TIniFile& Ini) const {
  Ini.WriteString("DFe", "URLPFX", FURLPFX);
  Ini.WriteString("DFe", "ArquivoPFX", FArquivoPFX);
  Ini.WriteString("DFe", "DadosPFX", CodificaBase64(FDadosPFX));
  FConfiguracoes.GravaSegredoNoIni(Ini, "DFe", "Senha", Senha());
  Ini.WriteString("DFe", "NumeroSerie", FNumeroSerie);
  Ini.WriteBool("DFe", "VerificarValidade", VerificarValidade);
  Ini.WriteString("DFe", "ArquivoCA", FArquivoCA);
}

void TCertificadosConf::LeDoIni(const TIniFile& Ini) {
  AtribuiURLPFX(Ini.ReadString("DFe", "URLPFX", FURLPFX));
  AtribuiArquivoPFX(Ini.ReadString("DFe", "ArquivoPFX", FArquivoPFX));
  const std::optional<std::string> Dados =
      DecodificaBase64(Ini.ReadString("DFe", "DadosPFX", CodificaBase64(FDadosPFX)));
  if (Dados) AtribuiDadosPFX(*Dados);
  AtribuiSenha(
      FConfiguracoes.LeSegredoDoIni(Ini, "DFe", "Senha", Senha(), TFormaAntigaSegredo::Senha));
  AtribuiNumeroSerie(Ini.ReadString("DFe", "NumeroSerie", FNumeroSerie));
  VerificarValidade = Ini.ReadBool("DFe", "VerificarValidade", VerificarValidade);
  AtribuiArquivoCA(Ini.ReadString("DFe", "ArquivoCA", FArquivoCA));
}

// File settings.

std::string TArquivosConf::PathSalvar() const {
  if (FPathSalvar.empty() && FConfiguracoes.Dono()) FPathSalvar = PastaDoPrograma() + "Docs";
  return ComDelimitador(Utf8::Apara(FPathSalvar));
}

std::string TArquivosConf::PathSchemas() const {
  if (FPathSchemas.empty() && FConfiguracoes.Dono()) FPathSchemas = PastaDoPrograma() + "Schemas";
  return ComDelimitador(Utf8::Apara(FPathSchemas));
}

std::string TArquivosConf::IniServicos() const {
  if (FIniServicos.empty() && FConfiguracoes.Dono())
    FIniServicos = PastaDoPrograma() + FConfiguracoes.WebServices().NomeRecursoServicos + ".ini";
  return FIniServicos;
}

void TArquivosConf::AtribuiSepararPorMes(bool Valor) {
  FSepararPorMes = Valor;
  if (!Valor) FSepararPorDia = false;
}

void TArquivosConf::AtribuiSepararPorDia(bool Valor) {
  FSepararPorDia = Valor;
  if (Valor) FSepararPorMes = true;
}

void TArquivosConf::Copia(const TArquivosConf& Origem) {
  AtribuiPathSalvar(Origem.PathSalvar());
  AtribuiPathSchemas(Origem.PathSchemas());
  AtribuiIniServicos(Origem.IniServicos());
  Salvar = Origem.Salvar;
  AdicionarLiteral = Origem.AdicionarLiteral;
  SepararPorCNPJ = Origem.SepararPorCNPJ;
  SepararPorIE = Origem.SepararPorIE;
  SepararPorModelo = Origem.SepararPorModelo;
  SepararPorAno = Origem.SepararPorAno;
  AtribuiSepararPorMes(Origem.SepararPorMes());
  AtribuiSepararPorDia(Origem.SepararPorDia());
  OrdenacaoPath.Limpa();
  for (const TOrdenacaoPathItem& Item : Origem.OrdenacaoPath.Itens())
    OrdenacaoPath.Acrescenta() = Item;
  DownloadDFe = Origem.DownloadDFe;
}

void TArquivosConf::GravaNoIni(TIniFile& Ini) const {
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  Ini.WriteString(S, "PathSalvar", PathSalvar());
  Ini.WriteString(S, "PathSchemas", PathSchemas());
  Ini.WriteString(S, "IniServicos", IniServicos());
  Ini.WriteBool(S, "SalvarArq", Salvar);
  Ini.WriteBool(S, "AdicionarLiteral", AdicionarLiteral);
  Ini.WriteBool(S, "SepararPorCNPJ", SepararPorCNPJ);
  Ini.WriteBool(S, "SepararPorIE", SepararPorIE);
  Ini.WriteBool(S, "SepararPorModelo", SepararPorModelo);
  Ini.WriteBool(S, "SepararPorAno", SepararPorAno);
  Ini.WriteBool(S, "SepararPorMes", FSepararPorMes);
  Ini.WriteBool(S, "SepararPorDia", FSepararPorDia);
  Ini.WriteString(S, "Download.PathDownload", DownloadDFe.PathDownload);
  Ini.WriteBool(S, "Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

void TArquivosConf::LeDoIni(const TIniFile& Ini) {
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  AtribuiPathSalvar(Ini.ReadString(S, "PathSalvar", PathSalvar()));
  AtribuiPathSchemas(Ini.ReadString(S, "PathSchemas", PathSchemas()));
  AtribuiIniServicos(Ini.ReadString(S, "IniServicos", IniServicos()));
  Salvar = Ini.ReadBool(S, "SalvarArq", Salvar);
  AdicionarLiteral = Ini.ReadBool(S, "AdicionarLiteral", AdicionarLiteral);
  SepararPorCNPJ = Ini.ReadBool(S, "SepararPorCNPJ", SepararPorCNPJ);
  SepararPorIE = Ini.ReadBool(S, "SepararPorIE", SepararPorIE);
  SepararPorModelo = Ini.ReadBool(S, "SepararPorModelo", SepararPorModelo);
  SepararPorAno = Ini.ReadBool(S, "SepararPorAno", SepararPorAno);
  AtribuiSepararPorMes(Ini.ReadBool(S, "SepararPorMes", FSepararPorMes));
  AtribuiSepararPorDia(Ini.ReadBool(S, "SepararPorDia", FSepararPorDia));
  DownloadDFe.PathDownload = Ini.ReadString(S, "Download.PathDownload", DownloadDFe.PathDownload);
  DownloadDFe.SepararPorNome =
      Ini.ReadBool(S, "Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

std::string TArquivosConf::MontaPath(const std::string& Base, const std::string& Literal,
                                     const std::string& CNPJ, const std::string& IE, TDateTime Data,
                                     const std::string& Modelo) {
  std::string Pasta = Base.empty() ? PathSalvar() : Base;
  if (OrdenacaoPath.Quantidade() == 0) {
    if (SepararPorCNPJ) OrdenacaoPath.Acrescenta().Item = opCNPJ;
    if (SepararPorIE) OrdenacaoPath.Acrescenta().Item = opIE;
    if (SepararPorModelo) OrdenacaoPath.Acrescenta().Item = opModelo;
    if (SepararPorAno || FSepararPorMes || FSepararPorDia) OrdenacaoPath.Acrescenta().Item = opData;
    if (AdicionarLiteral) OrdenacaoPath.Acrescenta().Item = opLiteral;
  }
  TVEZuDFe* Dono = FConfiguracoes.Dono();
  for (const TOrdenacaoPathItem& Item : OrdenacaoPath.Itens()) {
    const std::string Anterior = Pasta;
    Pasta = ComDelimitador(Pasta);
    switch (Item.Item) {
      case opCNPJ: {
        std::string Digitos = SomenteDigitos(CNPJ);
        TDFeSSL* SSL = FConfiguracoes.SSL();
        if (Digitos.empty() && SSL && SSL->CertificadoConfigurado())
          Digitos = SomenteDigitos(SSL->CertCNPJ());
        Pasta += Digitos;
        break;
      }
      case opModelo: Pasta += Modelo.empty() && Dono ? Dono->ObtemNomeModeloDFe() : Modelo; break;
      case opData: {
        const TDataDecomposta D = DecodeDate(Data == 0 ? Now() : Data);
        const auto DoisDigitos = [](int N) { return (N < 10 ? "0" : "") + std::to_string(N); };
        if (SepararPorAno) Pasta += std::to_string(D.Ano);
        if (FSepararPorMes)
          Pasta = SepararPorAno ? ComDelimitador(Pasta) + DoisDigitos(D.Mes)
                                : Pasta + std::to_string(D.Ano) + DoisDigitos(D.Mes);
        if (FSepararPorDia && FSepararPorMes) Pasta = ComDelimitador(Pasta) + DoisDigitos(D.Dia);
        break;
      }
      case opLiteral:
        if (!Literal.empty() && !Anterior.ends_with(Literal) && !Anterior.ends_with(Literal + "/"))
          Pasta += Literal;
        break;
      case opIE: Pasta += SomenteDigitos(IE); break;
      case opNenhum: break;
    }
  }
  CriaPasta(Pasta);
  return Pasta;
}

std::string TArquivosConf::BaseDownload(const std::string& Nome) {
  if (DownloadDFe.PathDownload.empty()) DownloadDFe.PathDownload = PathSalvar();
  std::string Base = DownloadDFe.PathDownload;
  const std::string SubPasta = LetrasEDigitos(Nome);
  if (DownloadDFe.SepararPorNome && !SubPasta.empty()) Base = ComDelimitador(Base) + SubPasta;
  return Base;
}

std::string TArquivosConf::MontaPathDownload(const std::string& Nome, const std::string& CNPJ,
                                             const std::string& IE, TDateTime Data) {
  return MontaPath(BaseDownload(Nome), "Down", CNPJ, IE, Data, "");
}

std::string TArquivosConf::MontaPathEvento(TdfTpEvento TipoEvento, const std::string& Nome,
                                           const std::string& CNPJ, const std::string& IE,
                                           TDateTime Data) {
  return AcrescentaTipoEvento(MontaPath(BaseDownload(Nome), "Evento", CNPJ, IE, Data, ""),
                              TipoEvento);
}

std::string TArquivosConf::AcrescentaTipoEvento(std::string Pasta, TdfTpEvento TipoEvento) {
  if (!AdicionarLiteral) return Pasta;
  Pasta = ComDelimitador(Pasta) + ConverteTipoEventoEmNome(TipoEvento);
  CriaPasta(Pasta);
  return Pasta;
}

// Technical-responsible settings.

void TRespTecConf::Copia(const TRespTecConf& Origem) {
  IdCSRT = Origem.IdCSRT;
  CSRT = Origem.CSRT;
}

void TRespTecConf::GravaNoIni(TIniFile& Ini) const {
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  Ini.WriteInteger(S, "IdCSRT", IdCSRT);
  FConfiguracoes.GravaSegredoNoIni(Ini, S, "CSRT", CSRT);
}

void TRespTecConf::LeDoIni(const TIniFile& Ini) {
  const std::string& S = FConfiguracoes.SessaoIni;
  if (S.empty()) return;
  IdCSRT = Ini.ReadInteger(S, "IdCSRT", IdCSRT);
  CSRT = FConfiguracoes.LeSegredoDoIni(Ini, S, "CSRT", CSRT, TFormaAntigaSegredo::Protegido);
}

// The configuration.

TConfiguracoes::~TConfiguracoes() = default;

TDFeSSL* TConfiguracoes::SSL() const { return FDono ? &FDono->SSL() : nullptr; }

namespace {

// Sections are made on first use, by the factories of the configuration's
// own class (which a constructor could not reach).
template <class T, class F>
T& Secao(std::unique_ptr<T>& Membro, F Fabrica) {
  if (!Membro) Membro = Fabrica();
  return *Membro;
}

}  // namespace

TGeralConf& TConfiguracoes::Geral() const {
  return Secao(FGeral, [this] { return const_cast<TConfiguracoes*>(this)->CriaGeral(); });
}

TWebServicesConf& TConfiguracoes::WebServices() const {
  return Secao(FWebServices,
               [this] { return const_cast<TConfiguracoes*>(this)->CriaWebServices(); });
}

TCertificadosConf& TConfiguracoes::Certificados() const {
  return Secao(FCertificados,
               [this] { return const_cast<TConfiguracoes*>(this)->CriaCertificados(); });
}

TArquivosConf& TConfiguracoes::Arquivos() const {
  return Secao(FArquivos, [this] { return const_cast<TConfiguracoes*>(this)->CriaArquivos(); });
}

TRespTecConf& TConfiguracoes::RespTec() const {
  return Secao(FRespTec, [this] { return const_cast<TConfiguracoes*>(this)->CriaRespTec(); });
}

std::unique_ptr<TGeralConf> TConfiguracoes::CriaGeral() {
  return std::make_unique<TGeralConf>(*this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoes::CriaWebServices() {
  return std::make_unique<TWebServicesConf>(*this);
}

std::unique_ptr<TCertificadosConf> TConfiguracoes::CriaCertificados() {
  return std::make_unique<TCertificadosConf>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoes::CriaArquivos() {
  return std::make_unique<TArquivosConf>(*this);
}

std::unique_ptr<TRespTecConf> TConfiguracoes::CriaRespTec() {
  return std::make_unique<TRespTecConf>(*this);
}

void TConfiguracoes::Copia(const TConfiguracoes& Outra) {
  Geral().Copia(Outra.Geral());
  WebServices().Copia(Outra.WebServices());
  Certificados().Copia(Outra.Certificados());
  Arquivos().Copia(Outra.Arquivos());
  RespTec().Copia(Outra.RespTec());
}

void TConfiguracoes::GravaNoIni(TIniFile& Ini) const {
  Geral().GravaNoIni(Ini);
  WebServices().GravaNoIni(Ini);
  Certificados().GravaNoIni(Ini);
  Arquivos().GravaNoIni(Ini);
  RespTec().GravaNoIni(Ini);
}

void TConfiguracoes::LeDoIni(const TIniFile& Ini) {
  Geral().LeDoIni(Ini);
  WebServices().LeDoIni(Ini);
  Certificados().LeDoIni(Ini);
  Arquivos().LeDoIni(Ini);
  RespTec().LeDoIni(Ini);
}

void TConfiguracoes::GravaSegredoNoIni(TIniFile& Ini, const std::string& Secao,
                                       const std::string& Chave, const std::string& Valor) const {
  if (Valor.empty()) {
    Ini.WriteString(Secao, Chave, "");
    return;
  }
  Ini.WriteString(Secao, Chave, GravaSegredo(Valor, AbreChave(ArquivoChave)));
}

std::string TConfiguracoes::LeSegredoDoIni(const TIniFile& Ini, const std::string& Secao,
                                           const std::string& Chave, const std::string& Padrao,
                                           TFormaAntigaSegredo Forma) const {
  if (!Ini.ValueExists(Secao, Chave)) return Padrao;
  const std::string Guardado = Ini.ReadString(Secao, Chave, "");
  if (EhSegredoCifrado(Guardado)) return LeSegredo(Guardado, AbreChave(ArquivoChave));
  if (Forma == TFormaAntigaSegredo::Protegido && ChaveCifra.empty()) return Guardado;
  const std::string Bytes = DecodificaBase64(Guardado).value_or(Guardado);
  if (Forma == TFormaAntigaSegredo::Proxy)
    return CifraChaveRepetida(Bytes, ChaveCifra.empty() ? WebServices().ProxyHost() : ChaveCifra);
  return CifraChaveRepetida(Bytes, ChaveCifra);
}
