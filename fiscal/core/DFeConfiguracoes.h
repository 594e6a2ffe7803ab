#pragma once
// The settings of a fiscal document component in five sections: general
// (libraries, emission type, XML writing), web services (state,
// environment, proxy, time-outs, retries, services table, time zone),
// certificate, files (folders and how saved files are sorted into
// sub-folders) and the technical responsible. Most setters pass their value
// at once to the component's signing and transport object. The settings are
// copied, and kept in a settings file in the sections "DFe" and "Proxy" and
// the component's own one. Secrets are written there only encrypted under
// the key file (see Segredos.h); the older stored forms are still read.
// Document kinds derive from these classes and create their own sections
// through the factories, which run on the first use of each section.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeSSL.h"

#include "platform/os/IniFile.h"

class TConfiguracoes;
class TVEZuDFe;

// Integers and enumerations are kept as numbers; a stored number outside
// the enumeration leaves the setting as it is.
template <class E>
E LeEnumerado(const TIniFile& Ini, const std::string& Secao, const std::string& Chave, E Atual,
              E Ultimo) {
  const int Valor = Ini.ReadInteger(Secao, Chave, static_cast<int>(Atual));
  return Valor < 0 || Valor > static_cast<int>(Ultimo) ? Atual : static_cast<E>(Valor);
}

class TGeralConf {
public:
  explicit TGeralConf(TConfiguracoes& Configuracoes) : FConfiguracoes(Configuracoes) {}
  virtual ~TGeralConf() = default;

  // The preset sets the three libraries (libCustom none of them).
  TSSLLib SSLLib() const { return FSSLLib; }
  void AtribuiSSLLib(TSSLLib Valor);
  // Each one alone recomputes SSLLib.
  TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
  void AtribuiSSLCryptLib(TSSLCryptLib Valor);
  TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
  void AtribuiSSLHttpLib(TSSLHttpLib Valor);
  TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
  void AtribuiSSLXmlSignLib(TSSLXmlSignLib Valor);

  TdfTipoEmissao FormaEmissao = teNormal;
  int FormaEmissaoCodigo() const;
  bool Salvar = true;
  bool ExibirErroSchema = true;
  // The default template when empty or holding none of its placeholders.
  std::string FormatoAlerta() const;
  void AtribuiFormatoAlerta(const std::string& Valor) { FFormatoAlerta = Valor; }
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ValidarDigest = true;

  virtual void Copia(const TGeralConf& Origem);
  virtual void GravaNoIni(TIniFile& Ini) const;
  virtual void LeDoIni(const TIniFile& Ini);

protected:
  TConfiguracoes& FConfiguracoes;

private:
  void AtualizaSSLLib();
  void PassaBibliotecas();

  TSSLLib FSSLLib = libNone;
  TSSLCryptLib FSSLCryptLib = cryNone;
  TSSLHttpLib FSSLHttpLib = httpNone;
  TSSLXmlSignLib FSSLXmlSignLib = xsNone;
  std::string FFormatoAlerta;
};

class TWebServicesConf {
public:
  explicit TWebServicesConf(TConfiguracoes& Configuracoes) : FConfiguracoes(Configuracoes) {}
  virtual ~TWebServicesConf() = default;

  bool Visualizar = false;
  // One of the 27 abbreviations (letter case counts); anything else is ignored.
  const std::string& UF() const { return FUF; }
  void AtribuiUF(const std::string& Valor);
  int UFCodigo() const { return FUFCodigo; }
  TdfTipoAmbiente Ambiente = taHomologacao;
  int AmbienteCodigo() const { return Ambiente == taProducao ? 1 : 2; }
  const std::string& ProxyHost() const { return FProxyHost; }
  void AtribuiProxyHost(const std::string& Valor);
  const std::string& ProxyPort() const { return FProxyPort; }
  void AtribuiProxyPort(const std::string& Valor);
  const std::string& ProxyUser() const { return FProxyUser; }
  void AtribuiProxyUser(const std::string& Valor);
  const std::string& ProxyPass() const { return FProxyPass; }
  void AtribuiProxyPass(const std::string& Valor);
  uint32_t AguardarConsultaRet = 0;  // milliseconds
  int Tentativas() const { return FTentativas; }
  void AtribuiTentativas(int Valor);  // below 1 becomes 5
  uint32_t IntervaloTentativas() const { return FIntervaloTentativas; }
  void AtribuiIntervaloTentativas(uint32_t Valor);  // 1000 or less becomes 1000
  bool AjustaAguardaConsultaRet = false;
  bool Salvar = false;
  std::vector<std::string> Params;  // the services table's lines
  int TimeOut() const { return FTimeOut; }
  void AtribuiTimeOut(int Valor);  // milliseconds
  bool TimeOutPorThread() const { return FTimeOutPorThread; }
  void AtribuiTimeOutPorThread(bool Valor);
  std::string QuebradeLinha = "|";
  TTimeZoneConf TimeZoneConf;
  TSSLType SSLType() const { return FSSLType; }
  void AtribuiSSLType(TSSLType Valor);
  // The built-in services table and the base name of its default file.
  std::string NomeRecursoServicos = "VEZuServicos";

  // The whole file named by IniServicos when it exists, else empty.
  virtual std::string LeArquivoServicos() const;
  // The built-in table named NomeRecursoServicos, else empty.
  virtual std::string LeRecursoServicos() const;
  virtual void Copia(const TWebServicesConf& Origem);
  virtual void GravaNoIni(TIniFile& Ini) const;
  virtual void LeDoIni(const TIniFile& Ini);
  // Params takes the lines of the file's table, or else of the built-in one.
  virtual void CarregaServicos();

protected:
  TConfiguracoes& FConfiguracoes;

private:
  std::string FUF = "SP";
  int FUFCodigo = 35;
  std::string FProxyHost, FProxyPort, FProxyUser, FProxyPass;
  int FTentativas = 5;
  uint32_t FIntervaloTentativas = 1000;
  int FTimeOut = 5000;
  bool FTimeOutPorThread = false;
  TSSLType FSSLType = LT_TLSv1_2;
};

class TCertificadosConf {
public:
  explicit TCertificadosConf(TConfiguracoes& Configuracoes) : FConfiguracoes(Configuracoes) {}
  virtual ~TCertificadosConf() = default;

  const std::string& URLPFX() const { return FURLPFX; }
  void AtribuiURLPFX(const std::string& Valor);
  const std::string& ArquivoPFX() const { return FArquivoPFX; }
  void AtribuiArquivoPFX(const std::string& Valor);
  const std::string& DadosPFX() const { return FDadosPFX; }  // PKCS#12 bytes
  void AtribuiDadosPFX(const std::string& Valor);
  // Stored without blanks, in upper case.
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void AtribuiNumeroSerie(const std::string& Valor);
  // Never held in the clear: each assignment enciphers it with a new key.
  std::string Senha() const;
  void AtribuiSenha(const std::string& Valor);
  bool VerificarValidade = true;
  // PEM file of the certificate chain of the services (the ICP-Brasil
  // chain); empty means the system's CAs.
  const std::string& ArquivoCA() const { return FArquivoCA; }
  void AtribuiArquivoCA(const std::string& Valor);

  virtual void Copia(const TCertificadosConf& Origem);
  virtual void GravaNoIni(TIniFile& Ini) const;
  virtual void LeDoIni(const TIniFile& Ini);

protected:
  TConfiguracoes& FConfiguracoes;

private:
  std::string FURLPFX, FArquivoPFX, FDadosPFX, FNumeroSerie, FArquivoCA;
  std::string FSenhaCifrada, FChaveSenha;
};

enum TTagOrdenacaoPath : uint8_t { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

struct TOrdenacaoPathItem {
  TTagOrdenacaoPath Item = opNenhum;
};

class TOrdenacaoPath {
public:
  TOrdenacaoPathItem& Acrescenta() { return FItens.emplace_back(); }
  TOrdenacaoPathItem& LeItem(size_t Indice) { return FItens.at(Indice); }
  size_t Quantidade() const { return FItens.size(); }
  void Limpa() { FItens.clear(); }
  const std::vector<TOrdenacaoPathItem>& Itens() const { return FItens; }

private:
  std::vector<TOrdenacaoPathItem> FItens;
};

struct TDownloadConf {
  std::string PathDownload;
  bool SepararPorNome = false;
};

class TArquivosConf {
public:
  explicit TArquivosConf(TConfiguracoes& Configuracoes) : FConfiguracoes(Configuracoes) {}
  virtual ~TArquivosConf() = default;

  // Read with the default stored into an empty value, trimmed and with a
  // final "/" (IniServicos without it).
  std::string PathSalvar() const;
  void AtribuiPathSalvar(const std::string& Valor) { FPathSalvar = Valor; }
  std::string PathSchemas() const;
  void AtribuiPathSchemas(const std::string& Valor) { FPathSchemas = Valor; }
  std::string IniServicos() const;
  void AtribuiIniServicos(const std::string& Valor) { FIniServicos = Valor; }
  bool Salvar = true;
  bool AdicionarLiteral = false;
  bool SepararPorCNPJ = false;
  bool SepararPorIE = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;
  // On sets SepararPorMes; SepararPorMes off clears it.
  bool SepararPorMes() const { return FSepararPorMes; }
  void AtribuiSepararPorMes(bool Valor);
  bool SepararPorDia() const { return FSepararPorDia; }
  void AtribuiSepararPorDia(bool Valor);
  // Filled from the switches on the first MontaPath, then kept.
  TOrdenacaoPath OrdenacaoPath;
  TDownloadConf DownloadDFe;

  virtual void Copia(const TArquivosConf& Origem);
  virtual void GravaNoIni(TIniFile& Ini) const;
  virtual void LeDoIni(const TIniFile& Ini);
  // The folder of a saved file, created when missing. Data 0 is today.
  virtual std::string MontaPath(const std::string& Base, const std::string& Literal,
                                const std::string& CNPJ, const std::string& IE, TDateTime Data,
                                const std::string& Modelo);
  std::string MontaPathDownload(const std::string& Nome, const std::string& CNPJ,
                                const std::string& IE, TDateTime Data);
  std::string MontaPathEvento(TdfTpEvento TipoEvento, const std::string& Nome,
                              const std::string& CNPJ, const std::string& IE, TDateTime Data);

protected:
  // With AdicionarLiteral, the sub-folder of the event type's short name,
  // created when missing.
  std::string AcrescentaTipoEvento(std::string Pasta, TdfTpEvento TipoEvento);

  TConfiguracoes& FConfiguracoes;

private:
  std::string BaseDownload(const std::string& Nome);

  mutable std::string FPathSalvar, FPathSchemas, FIniServicos;
  bool FSepararPorMes = false;
  bool FSepararPorDia = false;
};

class TRespTecConf {
public:
  explicit TRespTecConf(TConfiguracoes& Configuracoes) : FConfiguracoes(Configuracoes) {}
  virtual ~TRespTecConf() = default;

  int IdCSRT = 0;
  std::string CSRT;

  virtual void Copia(const TRespTecConf& Origem);
  virtual void GravaNoIni(TIniFile& Ini) const;
  virtual void LeDoIni(const TIniFile& Ini);

protected:
  TConfiguracoes& FConfiguracoes;
};

// The older stored forms of a secret, read when the value is not encrypted.
enum class TFormaAntigaSegredo : uint8_t {
  Proxy,     // Base64 of the repeating-key cipher under ChaveCifra, or else ProxyHost
  Senha,     // Base64 of that cipher under ChaveCifra, or else Base64 alone
  Protegido  // Base64 of that cipher under ChaveCifra, or else the value as it stands
};

class TConfiguracoes {
public:
  // Dono may be none.
  explicit TConfiguracoes(TVEZuDFe* Dono) : FDono(Dono) {}
  virtual ~TConfiguracoes();
  TConfiguracoes(const TConfiguracoes&) = delete;
  TConfiguracoes& operator=(const TConfiguracoes&) = delete;

  TVEZuDFe* Dono() const { return FDono; }
  // The signing object of the owner, none without one.
  TDFeSSL* SSL() const;

  TGeralConf& Geral() const;
  TWebServicesConf& WebServices() const;
  TCertificadosConf& Certificados() const;
  TArquivosConf& Arquivos() const;
  TRespTecConf& RespTec() const;

  std::string SessaoIni;   // the component's own section
  std::string ChaveCifra;  // key of the older stored forms of secrets
  // The key file that encrypts the secrets written to a settings file;
  // empty is the program's own (Segredos.h).
  std::string ArquivoChave;

  virtual void Copia(const TConfiguracoes& Outra);
  virtual void GravaNoIni(TIniFile& Ini) const;
  virtual void LeDoIni(const TIniFile& Ini);

  // A secret written encrypted under ArquivoChave (an empty one as empty).
  void GravaSegredoNoIni(TIniFile& Ini, const std::string& Secao, const std::string& Chave,
                         const std::string& Valor) const;
  // Padrao when the key is missing; the encrypted form or the older one.
  std::string LeSegredoDoIni(const TIniFile& Ini, const std::string& Secao,
                             const std::string& Chave, const std::string& Padrao,
                             TFormaAntigaSegredo Forma) const;

protected:
  virtual std::unique_ptr<TGeralConf> CriaGeral();
  virtual std::unique_ptr<TWebServicesConf> CriaWebServices();
  virtual std::unique_ptr<TCertificadosConf> CriaCertificados();
  virtual std::unique_ptr<TArquivosConf> CriaArquivos();
  virtual std::unique_ptr<TRespTecConf> CriaRespTec();

private:
  TVEZuDFe* FDono;
  mutable std::unique_ptr<TGeralConf> FGeral;
  mutable std::unique_ptr<TWebServicesConf> FWebServices;
  mutable std::unique_ptr<TCertificadosConf> FCertificados;
  mutable std::unique_ptr<TArquivosConf> FArquivos;
  mutable std::unique_ptr<TRespTecConf> FRespTec;
};
