/*
 * Turns a role name into a URI. ResolveUri asks ValorUri, which takes the first role of that name,
 * reads its value from the source in Fonte and appends the path that Caminho has filled in.
 * Caminho calls ValorUri again for each "{Uri:role}", so paths can build on other roles, but roles
 * must not refer to each other in a circle.
 */
#include "nfse/core/UrisProvedor.h"

#include "fiscal/core/TabelaServicos.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/NFSeException.h"

namespace NFSe {

namespace {

std::string Valor(const TPapelUri& Papel, const TContextoUris& C) {
  switch (Papel.Fonte) {
    case TFonteUri::fuConstante:
      return Papel.Valor;
    case TFonteUri::fuNameSpace:
      return C.Ambiente.NameSpace;
    case TFonteUri::fuXMLNameSpace:
      return C.Ambiente.XMLNameSpace;
    case TFonteUri::fuSoapAction:
      return C.Ambiente.SoapAction;
    case TFonteUri::fuSecao:
      return C.Tabela.LeTexto(C.Secao, "Uri" + Papel.Nome);
    case TFonteUri::fuSecaoPorAmbiente:
      return C.Tabela.LeTexto(C.Secao, (C.Homologacao ? "HomUri" : "ProUri") + Papel.Nome);
    case TFonteUri::fuHostServico:
      return HostDaUrl(C.UrlServico);
    case TFonteUri::fuAliasDominio: {
      const std::string Dominio = C.Tabela.LeTexto(C.Secao, "Uri" + Papel.Nome);
      // The empty result lets ValorUri fall back to the role's Valor.
      if (Dominio.empty()) return {};
      return "http://" + (C.Homologacao ? std::string("teste") : C.AliasCidade) + "." + Dominio;
    }
    case TFonteUri::fuParametro:
      if (!C.Params) return {};
      return C.Params->LeValor(C.Homologacao && !Papel.ValorHomologacao.empty()
                                   ? Papel.ValorHomologacao
                                   : Papel.Valor);
  }
  return {};
}

// The path with the municipality's alias and the other roles' values put in.
std::string Caminho(const std::vector<TPapelUri>& Papeis, std::string Texto,
                    const TContextoUris& Contexto) {
  const std::string Alias = "{AliasCidade}";
  for (size_t P = Texto.find(Alias); P != std::string::npos; P = Texto.find(Alias, P)) {
    Texto.replace(P, Alias.size(), Contexto.AliasCidade);
    // Going on after the inserted alias keeps its own text from being searched again.
    P += Contexto.AliasCidade.size();
  }
  for (size_t P = Texto.find("{Uri:"); P != std::string::npos; P = Texto.find("{Uri:", P)) {
    const size_t Fim = Texto.find('}', P);
    // An unclosed "{Uri:" stays in the path as it is.
    if (Fim == std::string::npos) break;
    // The 5 is the length of "{Uri:". In "{Uri:Base}/x", P is 0 and Fim is 9, so the name is the 4
    // characters "Base" and 10 characters are replaced. An unknown role gives an empty text and
    // raises nothing here.
    const std::string Outro = ValorUri(Papeis, Texto.substr(P + 5, Fim - P - 5), Contexto);
    Texto.replace(P, Fim - P + 1, Outro);
    P += Outro.size();
  }
  return Texto;
}

}  // namespace

std::string ValorUri(const std::vector<TPapelUri>& Papeis, const std::string& Nome,
                     const TContextoUris& Contexto) {
  for (const TPapelUri& Papel : Papeis) {
    if (Papel.Nome != Nome) continue;
    std::string Uri = Valor(Papel, Contexto);
    // Returns before the fallback below, because for this source Valor holds a parameter name and
    // not a URI.
    if (Papel.Fonte == TFonteUri::fuParametro)
      return Uri + Caminho(Papeis, Papel.Sufixo, Contexto);
    if (Uri.empty() && Papel.Fonte != TFonteUri::fuConstante) Uri = Papel.Valor;
    // A missing value drops the path too, so ResolveUri can tell that the role is empty.
    if (Uri.empty()) return Uri;
    return Uri + Caminho(Papeis,
                         Contexto.Homologacao && !Papel.SufixoHomologacao.empty()
                             ? Papel.SufixoHomologacao
                             : Papel.Sufixo,
                         Contexto);
  }
  return {};
}

std::string HostDaUrl(const std::string& Url) {
  if (Url.empty()) return {};
  const size_t Barras = Url.find("//");
  // Without "//" the search starts at 0, so "host/a/b" gives "host/".
  const size_t Barra = Url.find('/', Barras == std::string::npos ? 0 : Barras + 2);
  return Barra == std::string::npos ? Url : Url.substr(0, Barra + 1);
}

std::string ResolveUri(const std::vector<TPapelUri>& Papeis, const std::string& Nome,
                       const TContextoUris& Contexto) {
  std::string Uri = ValorUri(Papeis, Nome, Contexto);
  if (!Uri.empty()) return Uri;
  // An unknown role matches nothing here and ends in the exception.
  for (const TPapelUri& Papel : Papeis)
    if (Papel.Nome == Nome && Papel.PodeVazio) return Uri;
  throw EVEZuNFSeException("Não informado o namespace " + Nome + " do provedor " +
                           Contexto.Provedor +
                           ", favor entrar em contato com a Prefeitura ou Provedor.");
}

}  // namespace NFSe
