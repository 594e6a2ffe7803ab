/*
 * Holds the values of an XML signature, fills them from a read document or another signature, and
 * writes the block again from them. Reading goes through LeDoGrupo, on the whole document or on an
 * extracted group. GravaEm decides whether a block is due, has GeraXml build it in the object's
 * own Gerador, and appends the finished text to the target writer. Nothing here computes a digest
 * or a signature.
 */
#include "fiscal/core/Signature.h"

#include <cstdint>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Leitor.h"

void TSignature::LeDoDocumento(TLeitor& Leitor) {
  // The whole text is made the current group first, because LeDoGrupo reads from the group.
  Leitor.AtribuiGrupo(Leitor.Arquivo);
  LeDoGrupo(Leitor);
}

void TSignature::LeDoGrupo(TLeitor& Leitor) {
  URI = Leitor.LeAtributo("URI", "Reference");
  DigestValue = Leitor.LeCampo(ctTexto, "DigestValue").Texto();
  SignatureValue = Leitor.LeCampo(ctTexto, "SignatureValue").Texto();
  X509Certificate = Leitor.LeCampo(ctTexto, "X509Certificate").Texto();
  const std::string Assinatura = Leitor.LeAtributo("Algorithm", "SignatureMethod");
  const std::string Resumo = Leitor.LeAtributo("Algorithm", "DigestMethod");
  // A missing algorithm resets the member to SHA-1, whatever it held before; LeAlgoritmos instead
  // keeps the current value.
  SignatureMethod = Assinatura.empty() ? std::string(AlgoritmoRsaSha1) : Assinatura;
  DigestMethod = Resumo.empty() ? std::string(AlgoritmoSha1) : Resumo;
}

void TSignature::AtribuiAlgoritmos(TSSLDgst Resumo) {
  const TAlgoritmosAssinatura Algoritmos = AlgoritmosAssinatura(Resumo);
  SignatureMethod = Algoritmos.Assinatura;
  DigestMethod = Algoritmos.Resumo;
}

void TSignature::LeAlgoritmos(std::string_view Xml) {
  // Padrao is the member's present value, so an element that is absent changes nothing. The result
  // is SHA-1 only if the object still held it.
  const auto Algoritmo = [&](std::string_view Elemento, std::string_view Padrao) {
    const std::string Lido = ExtraiUriDoElemento(Xml, Elemento, "Algorithm");
    return Lido.empty() ? std::string(Padrao) : Lido;
  };
  SignatureMethod = Algoritmo("SignatureMethod", SignatureMethod);
  DigestMethod = Algoritmo("DigestMethod", DigestMethod);
}

void TSignature::Copia(const TSignature& Origem) {
  URI = Origem.URI;
  DigestValue = Origem.DigestValue;
  SignatureValue = Origem.SignatureValue;
  X509Certificate = Origem.X509Certificate;
  SignatureMethod = Origem.SignatureMethod;
  DigestMethod = Origem.DigestMethod;
}

bool TSignature::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.Opcoes.TagVaziaNoFormatoResumido = false;
  // Self-closed elements count as opening ones: these tags bring the level back.
  Gerador.TagsSemIdentacao =
      "|Reference URI|SignatureMethod|Transform Algorithm=\"http://www.w3.org/TR"
      "|/Transforms|/Reference|";
  // The trailing slash makes the element self-closed, so no closing group follows it.
  const auto Algoritmo = [](std::string_view Nome, std::string_view Identificador) {
    return std::string(Nome) + " Algorithm=\"" + std::string(Identificador) + "\"/";
  };

  Gerador.GravaGrupo("Signature xmlns=\"" + std::string(NamespaceAssinatura) + "\"", "XS01");
  // SignedInfo is signed with no whitespace in it: indented, it is one line.
  const bool Identar = Gerador.Opcoes.IdentarXML;
  // The line is opened while indentation is still on, and only then is it switched off for
  // SignedInfo. The saved setting returns before FechaLinha, so the following elements are
  // indented as before.
  Gerador.AbreLinha();
  Gerador.Opcoes.IdentarXML = false;
  Gerador.GravaGrupo("SignedInfo", "XS02");
  Gerador.GravaGrupo(Algoritmo("CanonicalizationMethod", AlgoritmoC14N), "XS03");
  Gerador.GravaGrupo(Algoritmo("SignatureMethod", SignatureMethod), "XS05");
  Gerador.GravaGrupo("Reference URI=\"" + URI + "\"", "XS07");
  Gerador.GravaGrupo("Transforms", "XS10");
  // Transforms apply in the order listed: the signature is first taken out of the document, then
  // the rest is canonicalised. Swapping them would describe a different digest input.
  Gerador.GravaGrupo(Algoritmo("Transform", AlgoritmoEnvelopada), "SX12");
  Gerador.GravaGrupo(Algoritmo("Transform", AlgoritmoC14N), "SX12");
  Gerador.GravaGrupo("/Transforms");
  Gerador.GravaGrupo(Algoritmo("DigestMethod", DigestMethod), "XS15");
  Gerador.GravaCampo(ctTexto, "XS17", "DigestValue", 0, 999, 1, DigestValue, "Digest Value", false);
  Gerador.GravaGrupo("/Reference");
  Gerador.GravaGrupo("/SignedInfo");
  Gerador.Opcoes.IdentarXML = Identar;
  Gerador.FechaLinha();
  Gerador.GravaCampo(ctTexto, "XS18", "SignatureValue", 0, 999, 1, SignatureValue,
                     "Signature Value", false);
  Gerador.GravaGrupo("KeyInfo", "XS19");
  Gerador.GravaGrupo("X509Data", "XS20");
  // A certificate in Base64 runs to a few thousand characters.
  Gerador.GravaCampo(ctTexto, "XS21", "X509Certificate", 0, INT16_MAX, 1, X509Certificate,
                     "X509 Certificate", false);
  Gerador.GravaGrupo("/X509Data");
  Gerador.GravaGrupo("/KeyInfo");
  Gerador.GravaGrupo("/Signature");
  return Gerador.ListaDeAlertas.empty();
}

bool TSignature::GravaEm(TGerador& Destino, TdfTagAssinatura Opcao, const std::string& Uri) {
  // Counts the filled values, 0 to 3. With 1 or 2 filled, neither conditional option writes the
  // block; only taSempre does.
  const int Preenchidos = !DigestValue.empty() + !SignatureValue.empty() + !X509Certificate.empty();
  bool Gravar = false;
  switch (Opcao) {
    case taNunca: Gravar = false; break;
    case taSempre: Gravar = true; break;
    case taSomenteSeAssinada: Gravar = Preenchidos == 3; break;
    case taSomenteParaNaoAssinada: Gravar = Preenchidos == 0; break;
  }
  if (!Gravar) return false;
  // Set only once the block is due, so a refused call leaves the old URI.
  URI = Uri;
  Gerador.Opcoes.IdentarXML = Destino.Opcoes.IdentarXML;
  // The result is not passed on: true from GravaEm means appended, and alerts raised by GeraXml
  // stay in this Gerador.
  GeraXml();
  Destino.GravaTexto(Gerador.ArquivoFormatoXML);
  return true;
}
