/*
 * Helpers over text for fiscal documents: access keys, checks of official numbers, signature
 * elements, searches in XML, conversion to UTF-8 and municipality lookups. The XML functions
 * search the text for tags instead of parsing it, so they depend on how the tags are written and
 * return the original bytes of what they cut. The signature builders take their algorithm names
 * from one function, which keeps the two forms of SignedInfo in step. The municipality functions
 * share one static lookup object, whose cache folder is set again on each call.
 */
#include "fiscal/core/DFeUtil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/CalcDigito.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/IBGE.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/os/Programa.h"

namespace {

// The encoding named by the text's XML declaration, lower case; empty
// without one.
std::string CodificacaoDeclarada(std::string_view Xml) {
  if (!Xml.starts_with("<?xml")) return {};
  // Without a closing mark find answers npos and the whole text is taken as the declaration.
  const std::string_view Declaracao = Xml.substr(0, Xml.find("?>"));
  const size_t Pos = Declaracao.find("encoding=");
  // The word and its equals sign take 9 characters, so the quote is at Pos + 9 and the name starts
  // at Pos + 10. Either kind of quote serves, as the closing one is sought with the same
  // character.
  if (Pos == std::string_view::npos || Pos + 10 > Declaracao.size()) return {};
  const char Aspas = Declaracao[Pos + 9];
  const size_t Fim = Declaracao.find(Aspas, Pos + 10);
  if (Fim == std::string_view::npos) return {};
  return MinusculasAscii(Declaracao.substr(Pos + 10, Fim - Pos - 10));
}

// Also drops the blanks after the declaration, so another one can be put in front. A declaration
// that is never closed leaves the text as it came.
std::string SemDeclaracao(std::string_view Xml) {
  if (!Xml.starts_with("<?xml")) return std::string(Xml);
  const size_t Fim = Xml.find("?>");
  return Fim == std::string_view::npos ? std::string(Xml)
                                       : Utf8::AparaEsquerda(Xml.substr(Fim + 2));
}

// Codes of repeated or consecutive digits, by code length.
constexpr int CodigosRecusados7[] = {0,       1111111, 2222222, 3333333, 4444444, 5555555, 6666666,
                                     7777777, 8888888, 9999999, 1234567, 2345678, 3456789, 4567890,
                                     5678901, 6789012, 7890123, 8901234, 9012345, 123456};
// The last entry stands for 01234567: an int keeps no leading zero, and writing one would make the
// literal octal.
constexpr int CodigosRecusados8[] = {0,        11111111, 22222222, 33333333, 44444444,
                                     55555555, 66666666, 77777777, 88888888, 99999999,
                                     12345678, 23456789, 34567890, 45678901, 56789012,
                                     67890123, 78901234, 89012345, 90123456, 1234567};

int AnoCorrenteDoisDigitos() { return DecodeDate(Date()).Ano % 100; }

// stoi throws on text without digits; the callers here pass two or three characters already known
// to be digits.
int NumeroDosDigitos(std::string_view Digitos) { return std::stoi(std::string(Digitos)); }

// The next occurrence of Trecho in Texto from a position, looked for again
// only when the position passes it or goes back: a reading that moves
// forward reads the text once per piece it seeks.
class TProximaOcorrencia {
public:
  // Keeps a view of Texto, not a copy: the text must outlive this object.
  TProximaOcorrencia(std::string_view Texto, std::string Trecho) : FTexto(Texto), FTrecho(std::move(Trecho)) {}
  size_t Tamanho() const { return FTrecho.size(); }
  size_t Desde(size_t Inicio) {
    // With an occurrence found at 40 from position 10, a call from 25 answers 40 without
    // searching, and one from 41 searches again. Going back searches again too, since an earlier
    // occurrence may lie there. An absent piece stays absent for every later position.
    if (!FBuscada || Inicio < FUltimoInicio || (FPos != std::string_view::npos && FPos < Inicio))
      FPos = ProcuraTrecho(FTexto, FTrecho, Inicio);
    FBuscada = true;
    FUltimoInicio = Inicio;
    return FPos;
  }

private:
  std::string_view FTexto;
  std::string FTrecho;
  size_t FPos = 0, FUltimoInicio = 0;
  bool FBuscada = false;
};

}  // namespace

// Joins the fields in fixed widths, 2+4+14+2+3+9+1+8 = 43 characters, and adds the check digit to
// make 44. With DigitoExtra the last 8 are that digit and a code of 7, so the length does not
// change.
std::string MontaChaveAcesso(int CodigoUf, std::string_view Documento, int Serie,
                             TDateTime DataEmissao, int Numero, int TipoEmissao, int CodigoNumerico,
                             int Modelo, int DigitoExtra) {
  const bool ComDigitoExtra = DigitoExtra != -1;
  // Zero asks for a random code, so a caller who wants the code to be zero itself passes a
  // negative number.
  if (CodigoNumerico == 0)
    CodigoNumerico = GeraCodigoNumericoAleatorio(Numero, ComDigitoExtra ? 7 : 8);
  else if (CodigoNumerico < 0)
    CodigoNumerico = 0;
  // The issuer's field is always 14 characters: a document of 11 gets three zeros on the left, and
  // a longer one keeps its first 14.
  std::string Emitente = CaracteresCnpj(Documento);
  if (Emitente.size() > 14)
    Emitente.resize(14);
  else
    Emitente.insert(0, 14 - Emitente.size(), '0');

  // The date is adjusted for the state before year and month are taken, as the adjustment may
  // carry a date at the turn of a month into the neighbouring one.
  std::string Chave = PreencheComZerosAEsquerda(CodigoUf, 2) +
                      FormatDateTime("yymm", AjustaDataHoraPorCodigoUf(CodigoUf, DataEmissao)) +
                      Emitente + PreencheComZerosAEsquerda(Modelo, 2) +
                      PreencheComZerosAEsquerda(Serie, 3) + PreencheComZerosAEsquerda(Numero, 9) +
                      PreencheComZerosAEsquerda(TipoEmissao, 1);
  Chave += ComDigitoExtra ? PreencheComZerosAEsquerda(DigitoExtra, 1) +
                                PreencheComZerosAEsquerda(CodigoNumerico, 7)
                          : PreencheComZerosAEsquerda(CodigoNumerico, 8);
  // Computed over the 43 characters, so it must come after every other field is in place.
  int Digito = 0;
  CalculaDigitoChaveAcesso(Digito, Chave);
  return Chave + std::to_string(Digito);
}

// Draws until a code is accepted. At most 21 values are refused, the 20 of the list and Numero,
// out of some ten million or more, so the loop rarely repeats. Any length other than 7 or 8 raises
// out_of_range.
int GeraCodigoNumericoAleatorio(int Numero, int Digitos) {
  if (Digitos != 7 && Digitos != 8) throw std::out_of_range("código numérico de 7 ou 8 dígitos");
  const std::span<const int> Recusados = Digitos == 7 ? std::span<const int>(CodigosRecusados7)
                                                      : std::span<const int>(CodigosRecusados8);
  // Each code straight from the system's source: one key does not tell the next.
  thread_local std::random_device Fonte;
  // The upper limit already leaves out the code made only of nines.
  std::uniform_int_distribution<int> Sorteio(0, Digitos == 7 ? 9999998 : 99999998);
  for (;;) {
    const int Codigo = Sorteio(Fonte);
    if (Codigo != Numero &&
        std::find(Recusados.begin(), Recusados.end(), Codigo) == Recusados.end())
      return Codigo;
  }
}

// Works on nine characters: 1234 becomes 000001234 and then 000.001.234. A longer text keeps its
// first nine characters, and an empty one gives 000.000.000.
std::string FormataNumeroDocumentoFiscal(std::string_view Numero) {
  std::string Texto = Utf8::Apara(Numero);
  const size_t Tamanho = Utf8::Tamanho(Texto);
  Texto = Tamanho < 9 ? std::string(9 - Tamanho, '0') + Texto : Utf8::Copia(Texto, 0, 9);
  return Utf8::Copia(Texto, 0, 3) + "." + Utf8::Copia(Texto, 3, 3) + "." + Utf8::Copia(Texto, 6, 3);
}

std::string FormataChaveAcessoEspacada(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  std::string R;
  // substr stops at the end of the text, so the last group may be shorter: 10 digits give groups
  // of 4, 4 and 2.
  for (size_t I = 0; I < D.size(); I += 4) {
    if (I > 0) R += ' ';
    R += D.substr(I, 4);
  }
  return R;
}

bool ValidaNumeroRegistroExportacao(std::string_view Nre) {
  // Empty and all zeros both pass, as a number not informed.
  if (Nre.empty() || Nre == "000000000000") return true;
  if (Nre.size() != 12 || !VerificaSomenteDigitos(Nre)) return false;
  const int Ano = NumeroDosDigitos(Nre.substr(0, 2));
  const int Sequencia = NumeroDosDigitos(Nre.substr(9, 3));
  // The first two digits are the year, accepted from one before to one after the current: in 2031,
  // 30 to 32. The last three are the sequence, where 000 is refused.
  return std::abs(Ano - AnoCorrenteDoisDigitos()) <= 1 && Sequencia >= 1 && Sequencia <= 999;
}

bool ValidaNumeroDrawback(std::string_view Numero) {
  std::string D = SomenteDigitos(Numero);
  // With 11 digits the year has four, and its first two are dropped to reach the 9-digit form:
  // 2031 becomes 31. What is left is the year, six more digits and the check digit.
  if (D.size() == 11) D.erase(0, 2);
  if (D.size() != 9) return false;
  return std::abs(NumeroDosDigitos(D.substr(0, 2)) - AnoCorrenteDoisDigitos()) <= 2 &&
         D.substr(8, 1) == CalculaDigitoModulo11(D.substr(0, 8), 2, 9);
}

bool ValidaNumeroRecopi(std::string_view Numero) {
  const std::string D = SomenteDigitos(Numero);
  // The second check digit is computed over 19 digits, so it covers the first one too.
  return D.size() == 20 && D.substr(18, 1) == CalculaDigitoModulo11(D.substr(0, 18), 1, 18) &&
         D.substr(19, 1) == CalculaDigitoModulo11(D.substr(0, 19), 1, 19);
}

// Two letters without accent, of either case, and four digits, as in AB0001. The length is tested
// first because the letters are read by index.
bool ValidaCodigoNve(std::string_view Codigo) {
  const auto Letra = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); };
  return Codigo.size() == 6 && Letra(Codigo[0]) && Letra(Codigo[1]) &&
         VerificaSomenteDigitos(Codigo.substr(2));
}

bool VerificaXmlAssinado(std::string_view Xml) {
  // From the end, where a signature usually is, without a lower-case copy.
  constexpr std::string_view Nome = "signature";
  // Compares without regard to ASCII case and reads nine bytes from Pos; the caller must make sure
  // they exist.
  const auto Igual = [&](size_t Pos) {
    for (size_t I = 0; I < Nome.size(); ++I) {
      const char C = Xml[Pos + I];
      if ((C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C) != Nome[I]) return false;
    }
    return true;
  };
  // Each '<' before Fim, found by memrchr among the bytes [0, Fim).
  for (size_t Fim = Xml.size(); Fim > 0;) {
    const void* Marca = memrchr(Xml.data(), '<', Fim);
    if (!Marca) return false;
    const size_t Pos = static_cast<size_t>(static_cast<const char*>(Marca) - Xml.data());
    // The size test leaves room for the nine letters after the bracket. Only the start of the name
    // is compared, so SignatureValue also counts, while a closing tag or a name with a prefix does
    // not.
    if (Xml.size() - Pos > Nome.size() && Igual(Pos + 1)) return true;
    // The next search covers only the bytes before this bracket, so each round moves towards the
    // start and the loop ends.
    Fim = Pos;
  }
  return false;
}

// Looks only at the first 50 characters, and utf-8 must come after the word encoding.
bool DeclaraUtf8(std::string_view Xml) {
  const std::string Inicio = MinusculasAscii(Utf8::Copia(Xml, 0, 50));
  const size_t Encoding = Inicio.find("encoding");
  return Encoding != std::string::npos && Inicio.find("utf-8", Encoding) != std::string::npos;
}

TAlgoritmosAssinatura AlgoritmosAssinatura(TSSLDgst Resumo) {
  // Reduced by ResumoAssinatura first, so the names returned belong to the digest that callers of
  // that function compute with.
  switch (ResumoAssinatura(Resumo)) {
    case dgstSHA256:
      return {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
              "http://www.w3.org/2001/04/xmlenc#sha256"};
    case dgstSHA512:
      return {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512",
              "http://www.w3.org/2001/04/xmlenc#sha512"};
    default: return {AlgoritmoRsaSha1, AlgoritmoSha1};
  }
}

// Any digest other than SHA-256 and SHA-512 falls back to SHA-1, for which the signature names
// exist here.
TSSLDgst ResumoAssinatura(TSSLDgst Resumo) {
  return Resumo == dgstSHA256 || Resumo == dgstSHA512 ? Resumo : dgstSHA1;
}

// Builds the signature with DigestValue, SignatureValue and X509Certificate empty, to be filled
// when signing. Atributos goes in as it is: it must start with a space and be already escaped.
std::string MontaElementoAssinatura(std::string_view Uri, bool IncluirX509,
                                    std::string_view Atributos, TSSLDgst Resumo) {
  const TAlgoritmosAssinatura Algoritmos = AlgoritmosAssinatura(Resumo);
  const auto Metodo = [](std::string_view Nome, std::string_view Algoritmo) {
    return "<" + std::string(Nome) + " Algorithm=\"" + std::string(Algoritmo) + "\" />";
  };
  // An empty Uri gives an empty reference, without the # sign, which stands for the whole
  // document.
  const std::string Referencia = Uri.empty() ? "" : "#" + EscapaTextoXml(Uri);
  return "<Signature xmlns=\"" + std::string(NamespaceAssinatura) + "\"" + std::string(Atributos) +
         "><SignedInfo>" + Metodo("CanonicalizationMethod", AlgoritmoC14N) +
         Metodo("SignatureMethod", Algoritmos.Assinatura) + "<Reference URI=\"" + Referencia +
         "\"><Transforms>" + Metodo("Transform", AlgoritmoEnvelopada) +
         Metodo("Transform", AlgoritmoC14N) + "</Transforms>" +
         Metodo("DigestMethod", Algoritmos.Resumo) +
         "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
         "<KeyInfo>" +
         (IncluirX509 ? "<X509Data><X509Certificate></X509Certificate></X509Data>" : "") +
         "</KeyInfo></Signature>";
}

// The two forms must differ only in writing, since one is signed and the other goes into the
// document. Canonical XML shows the inherited namespace on SignedInfo and writes an empty element
// as a start and an end tag. Id and DigestValue are not escaped here.
std::string MontaSignedInfo(std::string_view Id, std::string_view DigestValue, TSSLDgst Resumo,
                            bool Canonica) {
  const TAlgoritmosAssinatura Algoritmos = AlgoritmosAssinatura(Resumo);
  std::string R = Canonica ? "<SignedInfo xmlns=\"" + std::string(NamespaceAssinatura) + "\">"
                           : std::string("<SignedInfo>");
  // The fixed text with the algorithms' names is under 600 bytes.
  R.reserve(600 + Id.size() + DigestValue.size());
  const auto Metodo = [&](std::string_view Nome, std::string_view Algoritmo) {
    R += '<';
    R += Nome;
    R += " Algorithm=\"";
    R += Algoritmo;
    if (!Canonica) {
      R += "\"/>";
      return;
    }
    R += "\"></";
    R += Nome;
    R += '>';
  };
  Metodo("CanonicalizationMethod", AlgoritmoC14N);
  Metodo("SignatureMethod", Algoritmos.Assinatura);
  R += "<Reference URI=\"#";
  R += Id;
  R += "\"><Transforms>";
  Metodo("Transform", AlgoritmoEnvelopada);
  Metodo("Transform", AlgoritmoC14N);
  R += "</Transforms>";
  Metodo("DigestMethod", Algoritmos.Resumo);
  R += "<DigestValue>";
  R += DigestValue;
  R += "</DigestValue></Reference></SignedInfo>";
  return R;
}

// For an infNFe whose Id is NFe35 it answers NFe35; MontaElementoAssinatura adds the # sign. A
// missing element or attribute gives an empty text, but an attribute without its double quotes
// raises.
std::string ExtraiUriDoElemento(std::string_view Xml, std::string_view Elemento,
                                std::string_view Atributo) {
  const std::string Nome = Atributo.empty() ? "Id" : std::string(Atributo);
  size_t Inicio = 0;
  if (!Elemento.empty()) {
    // Matches the beginning of the tag name, and the attribute is then the first one found from
    // there on.
    Inicio = Xml.find("<" + std::string(Elemento));
    if (Inicio == std::string_view::npos) return {};
  }
  const size_t Pos = Xml.find(Nome + "=", Inicio);
  if (Pos == std::string_view::npos) return {};
  const size_t Abre = Xml.find('"', Pos + Nome.size() + 1);
  if (Abre == std::string_view::npos)
    throw EVEZuDFeException("Não encontrei inicio do URI: aspas inicial");
  const size_t Fecha = Xml.find('"', Abre + 1);
  if (Fecha == std::string_view::npos)
    throw EVEZuDFeException("Não encontrei inicio do URI: aspas final");
  return std::string(Xml.substr(Abre + 1, Fecha - Abre - 1));
}

std::optional<std::string> ConteudoSemCaixa(std::string_view Xml, std::string_view Elemento) {
  // Lowering only ASCII letters keeps every byte in its place, so positions found in this copy are
  // used to cut the original Xml.
  const std::string Minusculo = MinusculasAscii(Xml);
  const std::string Nome = MinusculasAscii(Elemento);
  for (size_t Abre = Minusculo.find('<'); Abre != std::string::npos;
       Abre = Minusculo.find('<', Abre + 1)) {
    const size_t Inicio = Abre + 1;
    // In a closing tag the slash comes right after the bracket, so its name is read as empty and
    // does not match.
    const size_t FimNome = Minusculo.find_first_of(" \t\r\n/>", Inicio);
    if (FimNome == std::string::npos) return std::nullopt;
    const std::string_view NomeTag = std::string_view(Minusculo).substr(Inicio, FimNome - Inicio);
    // The prefix is ignored in the comparison: ns2:infNFe matches infNFe.
    const size_t DoisPontos = NomeTag.rfind(':');
    const std::string_view Local =
        DoisPontos == std::string_view::npos ? NomeTag : NomeTag.substr(DoisPontos + 1);
    if (Local != Nome) continue;
    const size_t Conteudo = Minusculo.find('>', FimNome);
    if (Conteudo == std::string::npos) return std::nullopt;
    // The closing tag is sought with the prefix of the opening one. The first found ends the
    // content, even if an element of the same name is nested in it.
    const size_t Fecha = Minusculo.find("</" + std::string(NomeTag) + ">", Conteudo + 1);
    if (Fecha == std::string::npos) return std::nullopt;
    return std::string(Xml.substr(Conteudo + 1, Fecha - Conteudo - 1));
  }
  return std::nullopt;
}

// The order matters: the CSRT comes first and the key after it, and the joined text is turned into
// Windows-1252 before the digest.
std::string CalculaHashCsrt(std::string_view Csrt, std::string_view Chave) {
  return CodificaBase64(
      CalculaResumo(Utf8ParaWindows1252(std::string(Csrt) + std::string(Chave)), dgstSHA1));
}

std::string ExtraiElementoComNamespace(std::string_view Xml, std::string_view Elemento,
                                       std::string_view Namespace) {
  std::string Declaracao;
  // The first declaration found is kept and put before the element in both results below; without
  // one they start at the element.
  const size_t InicioDeclaracao = Xml.find("<?");
  if (InicioDeclaracao != std::string_view::npos) {
    const size_t Fim = Xml.find("?>", InicioDeclaracao);
    if (Fim != std::string_view::npos)
      Declaracao = Xml.substr(InicioDeclaracao, Fim + 2 - InicioDeclaracao);
  }
  const std::string Abre = "<" + std::string(Elemento) + " xmlns";
  const std::string Fecha = "</" + std::string(Elemento) + ">";
  const size_t Inicio = Xml.find(Abre);
  // Carries npos on when the opening is missing, so a single test below covers both tags.
  const size_t Fim = Inicio == std::string_view::npos ? Inicio : Xml.find(Fecha, Inicio);
  if (Fim != std::string_view::npos)
    return Declaracao + std::string(Xml.substr(Inicio, Fim + Fecha.size() - Inicio));
  // Reached when the element does not have xmlns right after its name, or has other letter case or
  // a prefix. The content is kept and new tags are put around it, with Namespace as their only
  // attribute.
  const auto Conteudo = ConteudoSemCaixa(Xml, Elemento);
  if (!Conteudo) return {};
  return Declaracao + "<" + std::string(Elemento) + " xmlns=\"" + std::string(Namespace) + "\">" +
         *Conteudo + Fecha;
}

// One object serves the whole program, so a search replaces what the one before found; the callers
// here copy what they need from Encontradas at once. Each call changes the cache folder and keeps
// the file name.
TVEZuIBGE& ObtemConsultaIbgeGlobal(const std::string& Pasta) {
  static TVEZuIBGE Consulta;
  const std::string NomeCache =
      Consulta.CacheArquivo.empty() ? "VEZuIBGE.txt"
                                    : std::filesystem::path(Consulta.CacheArquivo).filename().string();
  std::string Caminho = Utf8::Apara(Pasta).empty() ? PastaDoPrograma() : Pasta;
  if (Caminho.back() != '/') Caminho += '/';
  Consulta.CacheArquivo = Caminho + NomeCache;
  return Consulta;
}

TMunicipioIbge BuscaMunicipioPorCodigoIbge(int Codigo, const std::string& Pasta, bool LancarErro) {
  TMunicipioIbge Resultado;
  // The first two of the seven digits are the state: 3550308 / 100000 = 35. An unknown state gives
  // an empty result without any lookup.
  if (!VerificaCodigoUf(Codigo / 100000)) return Resultado;
  try {
    TVEZuIBGE& Consulta = ObtemConsultaIbgeGlobal(Pasta);
    if (Consulta.BuscaPorCodigo(Codigo) > 0) {
      Resultado.UF = Consulta.Encontradas[0].SiglaUF;
      Resultado.Municipio = Consulta.Encontradas[0].NomeMunicipio;
    }
  } catch (const std::exception& Erro) {
    // With LancarErro false a failed lookup looks the same as a municipality not found.
    if (LancarErro) throw EVEZuDFeException(Erro.what());
  }
  return Resultado;
}

int BuscaCodigoIbgePorNome(const std::string& Municipio, const std::string& UF,
                           const std::string& Pasta) {
  TVEZuIBGE& Consulta = ObtemConsultaIbgeGlobal(Pasta);
  return Consulta.BuscaPorNome(Municipio, UF, true) > 0 ? Consulta.Encontradas[0].CodigoMunicipio
                                                         : 0;
}

int BuscaCodigoUfPorSigla(const std::string& UF, const std::string& Pasta) {
  // A negative answer of the lookup becomes 0, the value for not found, as in
  // BuscaCodigoIbgePorNome.
  return std::max(ObtemConsultaIbgeGlobal(Pasta).ObtemCodigoUf(UF), 0);
}

// Only cPais 1058 keeps the place given; any other value, zero included, gives 9999999, EXTERIOR
// and EX. With Normatizar, the missing half of the pair is looked up from the other.
TMunicipioUf AjustaMunicipioUf(int32_t cMun, const std::string& xMun, const std::string& UF,
                               int32_t cPais, bool Normatizar, const std::string& Pasta) {
  TMunicipioUf Local =
      cPais == 1058 ? TMunicipioUf{cMun, xMun, UF} : TMunicipioUf{9999999, "EXTERIOR", "EX"};
  if (!Normatizar) return Local;
  if (Local.cMun == 0 && Local.xMun != "EXTERIOR") {
    Local.cMun = BuscaCodigoIbgePorNome(Local.xMun, Local.UF, Pasta);
  } else if (Local.xMun.empty() && Local.cMun != 9999999) {
    // The lookup replaces UF as well as the name, so a code not found leaves both empty. A failed
    // lookup raises, as LancarErro is true.
    const TMunicipioIbge Achado = BuscaMunicipioPorCodigoIbge(Local.cMun, Pasta, true);
    Local.xMun = Achado.Municipio;
    Local.UF = Achado.UF;
  }
  return Local;
}

std::string ParaUtf8SemDeclaracao(std::string_view Xml) {
  // Read from the original text, because the next line removes the declaration.
  const std::string Codificacao = CodificacaoDeclarada(Xml);
  std::string Texto = SemDeclaracao(Xml);
  // A declared Latin-1 or Windows-1252 is believed even when the bytes would pass as UTF-8. Any
  // other text that is not valid UTF-8 is read as Windows-1252, so a lone byte E7 in a document
  // declared as UTF-8 becomes ç.
  if (Codificacao == "iso-8859-1" || Codificacao == "latin1") return Latin1ParaUtf8(Texto);
  if (Codificacao == "windows-1252" || Codificacao == "cp1252" || !Utf8::Valido(Texto))
    return Windows1252ParaUtf8(Texto);
  return Texto;
}

// Text already valid and declared as UTF-8 comes back unchanged. Text that is invalid or declares
// something else is converted and gets the new declaration in place of its own.
std::string XmlUtf8Declarado(std::string_view Xml) {
  const bool Valido = Utf8::Valido(Xml);
  if (Valido && DeclaraUtf8(Xml)) return std::string(Xml);
  if (!Valido || Xml.starts_with("<?xml"))
    return std::string(DeclaracaoXmlUtf8) + ParaUtf8SemDeclaracao(Xml);
  // Valid UTF-8 without a declaration, as the writers write it: one copy.
  std::string R;
  R.reserve(DeclaracaoXmlUtf8.size() + Xml.size());
  R.append(DeclaracaoXmlUtf8).append(Xml);
  return R;
}

// Reuses the caller's buffer when only the declaration is missing, which spares a second copy of a
// large document; the string passed in is then moved away. The other cases go to the overload
// above.
std::string XmlUtf8Declarado(std::string&& Xml) {
  if (!Xml.starts_with("<?xml") && Utf8::Valido(Xml)) {
    Xml.insert(0, DeclaracaoXmlUtf8);
    return std::move(Xml);
  }
  return XmlUtf8Declarado(std::string_view(Xml));
}

// Cuts a text with several documents in a row into one string each, with its own declaration. Each
// piece ends at the closing tag of its root: the wrapper when the root is one of Processados,
// otherwise Documento.
std::vector<std::string> SeparaDocumentos(std::string_view Texto, std::string_view Documento,
                                          std::initializer_list<std::string_view> Processados) {
  TProximaOcorrencia FechaDocumento(Texto, "</" + std::string(Documento) + ">");
  TProximaOcorrencia FimDeclaracao(Texto, "?>");
  std::vector<TProximaOcorrencia> FechaProcessado;
  for (const std::string_view Processado : Processados)
    FechaProcessado.emplace_back(Texto, "</" + std::string(Processado) + ">");
  std::vector<std::string> Documentos;
  constexpr size_t Ausente = std::string_view::npos;
  // Base only grows, which lets the searchers keep their last result. The loop ends when no
  // closing tag of Documento is left, and text after the last document is dropped.
  for (size_t Base = 0; FechaDocumento.Desde(Base) != Ausente;) {
    size_t Inicio = Texto.find('<', Base);
    // Skips the declaration and other processing instructions to reach the root element; one that
    // is never closed leaves Inicio absent.
    while (Inicio != Ausente && Texto.compare(Inicio, 2, "<?") == 0) {
      const size_t Fim = FimDeclaracao.Desde(Inicio);
      Inicio = Fim == Ausente ? Fim : Texto.find('<', Fim);
    }
    // Points into FechaProcessado, which must not grow from here on, as growing would move its
    // elements.
    TProximaOcorrencia* Fecha = &FechaDocumento;
    for (size_t I = 0; I < Processados.size(); ++I) {
      const std::string_view Processado = Processados.begin()[I];
      if (Inicio != Ausente && Texto.compare(Inicio + 1, Processado.size(), Processado) == 0)
        Fecha = &FechaProcessado[I];
    }
    size_t Pos = Fecha->Desde(Base);
    // A wrapper that is never closed falls back to the closing tag of the document, which the loop
    // condition has just found.
    if (Pos == Ausente) Pos = (Fecha = &FechaDocumento)->Desde(Base);
    const size_t Fim = Pos + Fecha->Tamanho();
    Documentos.emplace_back(Texto.substr(Base, Fim - Base));
    // Skips blanks and control characters between documents. The cast keeps bytes above 127 from
    // reading as negative and being taken for blanks.
    for (Base = Fim; Base < Texto.size() && static_cast<unsigned char>(Texto[Base]) <= ' ';) ++Base;
  }
  return Documentos;
}

// Decodes in a single pass and does not read its own output again, so an escaped ampersand
// followed by lt; stays as the text of an entity instead of becoming a bracket.
std::string DecodificaEntidadesXml(std::string_view Xml) {
  static constexpr std::pair<std::string_view, char> Predefinidas[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string R;
  R.reserve(Xml.size());
  for (size_t I = 0; I < Xml.size();) {
    if (Xml[I] != '&') {
      R += Xml[I++];
      continue;
    }
    bool Trocada = false;
    for (const auto& [Entidade, Caractere] : Predefinidas)
      if (Xml.substr(I, Entidade.size()) == Entidade) {
        R += Caractere;
        I += Entidade.size();
        Trocada = true;
        break;
      }
    if (Trocada) continue;
    // A reference ends within ten characters: ';' is looked for only there.
    const size_t PontoEVirgula = Xml.substr(I, 11).find(';');
    const size_t Fim = PontoEVirgula == std::string_view::npos ? PontoEVirgula : I + PontoEVirgula;
    if (Xml.substr(I, 2) == "&#" && Fim != std::string_view::npos) {
      const bool Hexa = I + 2 < Xml.size() && (Xml[I + 2] == 'x' || Xml[I + 2] == 'X');
      // The digits start after the # or after the x. In &#x41; the semicolon is at I + 5, so the
      // length is 5 - 3 = 2 and the code is 0x41, the letter A.
      const std::string_view Numero = Xml.substr(I + (Hexa ? 3 : 2), Fim - I - (Hexa ? 3 : 2));
      char32_t Codigo = 0;
      bool Valido = !Numero.empty();
      for (char C : Numero) {
        const int Digito = C >= '0' && C <= '9'           ? C - '0'
                           : Hexa && C >= 'a' && C <= 'f' ? C - 'a' + 10
                           : Hexa && C >= 'A' && C <= 'F' ? C - 'A' + 10
                                                          : -1;
        if (Digito < 0) Valido = false;
        // Cannot overflow: the semicolon is at most ten characters after the ampersand, which
        // leaves room for 8 decimal or 7 hexadecimal digits, and both fit in 32 bits.
        Codigo = Codigo * (Hexa ? 16 : 10) + static_cast<char32_t>(Digito < 0 ? 0 : Digito);
      }
      // Zero and codes above the last Unicode one are not decoded; the reference then stays in the
      // text as it was written.
      if (Valido && Codigo > 0 && Codigo <= 0x10FFFF) {
        Utf8::Acrescenta(R, Codigo);
        I = Fim + 1;
        continue;
      }
    }
    // An ampersand that starts nothing known is copied alone, and the characters after it follow
    // as plain text.
    R += Xml[I++];
  }
  return R;
}

// N counts from 1. Answers the element with its tags, up to the first closing tag after its start,
// or an empty text when there are fewer than N.
std::string ExtraiElementoPorOrdem(const std::string& Texto, const std::string& Tag, size_t N) {
  size_t Pos = 0;
  for (size_t Vez = 0; Vez < N; ++Vez) {
    for (;; ++Pos) {
      Pos = Texto.find("<" + Tag, Pos);
      if (Pos == std::string::npos) return {};
      // The character after the name must be a space or the closing bracket, so a search for det
      // does not stop at detPag. The zero stands for the end of the text and fails the test.
      const char Depois = Pos + Tag.size() + 1 < Texto.size() ? Texto[Pos + Tag.size() + 1] : '\0';
      if (Depois == ' ' || Depois == '>') break;
    }
    // Steps past an occurrence that is only counted. The last one keeps its position, where the
    // cut below starts.
    if (Vez + 1 < N) ++Pos;
  }
  const std::string Fecho = "</" + Tag + ">";
  const size_t Fim = Texto.find(Fecho, Pos);
  return Fim == std::string::npos ? std::string() : Texto.substr(Pos, Fim + Fecho.size() - Pos);
}
