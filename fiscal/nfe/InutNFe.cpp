#include "fiscal/nfe/InutNFe.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Mensagem.h"
#include "fiscal/nfe/ProcNFe.h"
#include "platform/base/Texto.h"
#include "platform/xml/DocumentoXml.h"

namespace {

// The state 51 accepts a CPF as the issuer.
constexpr int UfComCpf = 51;

std::string LeDocumento(TLeitor& Leitor, int cUF) {
  return cUF == UfComCpf ? Leitor.LeCnpjCpf() : LeTexto(Leitor, "CNPJ");
}

}  // namespace

bool TinutNFe::GeraXml() {
  TGerador& G = Gerador;
  G.ArquivoFormatoXML.clear();
  G.ListaDeAlertas.clear();
  std::string Documento = SomenteDigitos(CNPJ);
  if (cUF == UfComCpf && Documento.size() == 11) Documento = "000" + Documento;
  Id = "ID" + PreencheComZerosAEsquerda(cUF, 2) + PreencheComZerosAEsquerda(ano % 100, 2) +
       Documento + PreencheComZerosAEsquerda(mod, 2) + PreencheComZerosAEsquerda(serie, 3) +
       PreencheComZerosAEsquerda(nNFIni, 9) + PreencheComZerosAEsquerda(nNFFin, 9);
  if (Utf8::Tamanho(Id) < 43)
    G.RegistraAlerta("DP04", "Id", "Identificador da TAG", "ID de inutilização inválido");
  AbreRaiz(G, "inutNFe", "xmlns=\"" + std::string(NamespaceNFe) + "\"", versao);
  G.GravaGrupo("infInut Id=\"" + Id + "\"");
  GravaAmbiente(G, "DP05", tpAmb);
  G.GravaCampo(ctTexto, "DP06", "xServ", 10, 10, 1, "INUTILIZAR", "Serviço Solicitado");
  G.GravaCampo(ctInteiro, "DP07", "cUF", 2, 2, 1, cUF, "Código da UF do emitente");
  if (!VerificaCodigoUf(cUF)) G.RegistraAlerta("DP07", "cUF", "Código da UF", "Conteúdo inválido");
  if (ano > 2000) ano -= 2000;
  G.GravaCampo(ctInteiro, "DP08", "ano", 2, 2, 1, ano, "Ano de inutilização da numeração");
  if (cUF == UfComCpf) {
    G.GravaCnpjCpf("DP09", "DP09", CNPJ, true, false);
  } else {
    G.GravaCampo(ctTexto, "DP09", "CNPJ", 14, 14, 1, SomenteDigitos(CNPJ), "CNPJ(MF)");
    if (!VerificaCnpjValido(SomenteDigitos(CNPJ)))
      G.RegistraAlerta("DP09", "CNPJ", "CNPJ(MF)", "Conteúdo inválido");
  }
  G.GravaCampo(ctInteiro, "DP10", "mod", 2, 2, 1, mod, "Modelo da NF-e");
  G.GravaCampo(ctInteiro, "DP11", "serie", 1, 3, 1, serie, "Série da NF-e");
  G.GravaCampo(ctInteiro, "DP12", "nNFIni", 1, 9, 1, nNFIni, "Número da NF-e inicial");
  G.GravaCampo(ctInteiro, "DP13", "nNFFin", 1, 9, 1, nNFFin, "Número da NF-e final");
  if (nNFFin < nNFIni)
    G.RegistraAlerta("DP13", "nNFFin", "Número da NF-e final",
                     "O numero final não pode ser menor que o inicial");
  G.GravaCampo(ctTexto, "CP14", "xJust", 15, 255, 1,
               PreparaTextoXml(G.Opcoes.RetirarEspacos, xJust, G.Opcoes.RetirarAcentos, true, ";"),
               "Justificativa do pedido de inutilização", false);
  G.GravaGrupo("/infInut");
  if (!signature.URI.empty()) signature.GravaEm(G, taSempre, signature.URI);
  G.GravaGrupo("/inutNFe");
  return G.ListaDeAlertas.empty();
}

bool TinutNFe::CarregaArquivo(const std::string& Arquivo) {
  const auto Texto = LeArquivoSeExistir(Arquivo);
  return Texto && LeXml(*Texto);
}

bool TinutNFe::LeXml(const std::string& Xml) {
  RecusaEntidadesDeclaradas(Xml);
  Leitor.Arquivo = Xml;
  if (!Leitor.ExtraiGrupo(1, "infInut").empty()) {
    XML = Xml;
    Id = Leitor.LeAtributo("Id", "infInut");
    versao = Leitor.LeAtributo("versao", "inutNFe");
    bool Ok;
    tpAmb = ConverteTextoEmTipoAmbiente(Ok, LeTexto(Leitor, "tpAmb"));
    cUF = LeInteiro(Leitor, "cUF");
    ano = LeInteiro(Leitor, "ano");
    CNPJ = LeDocumento(Leitor, cUF);
    mod = LeInteiro(Leitor, "mod");
    serie = LeInteiro(Leitor, "serie");
    nNFIni = LeInteiro(Leitor, "nNFIni");
    nNFFin = LeInteiro(Leitor, "nNFFin");
    xJust = LeTexto(Leitor, "xJust");
  }
  if (!Leitor.ExtraiGrupo(1, "Signature").empty()) {
    signature.LeDoGrupo(Leitor);
  }
  TRetInutNFe Ret;
  Ret.Leitor.Arquivo = Xml;
  const bool Resultado = Ret.LeXml();
  if (Id.empty()) {
    Id = Ret.Id;
    tpAmb = Ret.tpAmb;
  }
  RetInutNFe.Id = Ret.Id;
  RetInutNFe.tpAmb = Ret.tpAmb;
  RetInutNFe.verAplic = Ret.verAplic;
  RetInutNFe.cStat = Ret.cStat;
  RetInutNFe.xMotivo = Ret.xMotivo;
  RetInutNFe.xJust = Ret.xJust;
  RetInutNFe.cUF = Ret.cUF;
  RetInutNFe.ano = Ret.ano;
  RetInutNFe.CNPJ = Ret.CNPJ;
  RetInutNFe.mod = Ret.mod;
  RetInutNFe.serie = Ret.serie;
  RetInutNFe.nNFIni = Ret.nNFIni;
  RetInutNFe.nNFFin = Ret.nNFFin;
  RetInutNFe.dhRecbto = Ret.dhRecbto;
  RetInutNFe.nProt = Ret.nProt;
  return Resultado;
}

bool TRetInutNFe::LeXml() {
  return LeSemExcecao("retInutNFe", [&] {
    if (!Leitor.ExtraiGrupo(1, "inutNFe").empty()) Id = Leitor.LeAtributo("Id", "infInut");
    std::string Raiz = "retInutNFe";
    if (Leitor.ExtraiGrupo(1, Raiz).empty() && Leitor.ExtraiGrupo(1, Raiz = "infInut").empty())
      return false;
    versao = Leitor.LeAtributo("versao", Raiz);
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    ano = LeInteiro(Leitor, "ano");
    CNPJ = LeDocumento(Leitor, cUF);
    mod = LeInteiro(Leitor, "mod");
    serie = LeInteiro(Leitor, "serie");
    nNFIni = LeInteiro(Leitor, "nNFIni");
    nNFFin = LeInteiro(Leitor, "nNFFin");
    dhRecbto = LeDataHora(Leitor, "dhRecbto");
    nProt = LeTexto(Leitor, "nProt");
    if (!Leitor.ExtraiGrupo(1, "infInut").empty()) xJust = LeTexto(Leitor, "xJust");
    return true;
  });
}
