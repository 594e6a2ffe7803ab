/*
 * Writes the service status request and reads its answer, both under root names ended by the same
 * kind of suffix. The request's fields go out in a fixed sequence between the opening and the
 * closing of the root, and the answer's fields are read after its root has been extracted.
 */
#include "fiscal/core/ConsStatServ.h"

#include "fiscal/core/Mensagem.h"

TConsStatServ::TConsStatServ(std::string Versao, std::string AtributoNamespace,
                             std::string SufixoRaiz, bool GravaCUF)
    : versao(std::move(Versao)),
      FAtributoNamespace(std::move(AtributoNamespace)),
      FSufixoRaiz(std::move(SufixoRaiz)),
      FGravaCUF(GravaCUF) {}

bool TConsStatServ::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  AbreRaiz(Gerador, "consStatServ" + FSufixoRaiz, FAtributoNamespace, versao);
  GravaAmbiente(Gerador, "FP03", tpAmb);
  // The state code is written only for the kinds whose constructor call asked for it; otherwise
  // cUF is ignored.
  if (FGravaCUF)
    Gerador.GravaCampo(ctInteiro, "FP04", "cUF", 2, 2, 1, cUF,
                       "Código do UF (Unidade da Federação)");
  Gerador.GravaCampo(ctTexto, "FP05", "xServ", 6, 6, 1, "STATUS", "Descrição do serviço");
  Gerador.GravaGrupo("/consStatServ" + FSufixoRaiz);
  return Gerador.ListaDeAlertas.empty();
}

bool TRetConsStatServ::LeXml() {
  const std::string Raiz = "retConsStatServ" + FSufixoRaiz;
  return LeSemExcecao(Raiz, [&] {
    // Without the root nothing is assigned, so the fields keep their earlier values.
    if (Leitor.ExtraiGrupo(1, Raiz).empty()) return false;
    versao = Leitor.LeAtributo("versao", Raiz);
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    dhRecbto = LeDataHora(Leitor, "dhRecbto");
    tMed = LeInteiro(Leitor, "tMed");
    dhRetorno = LeDataHora(Leitor, "dhRetorno");
    xObs = LeTexto(Leitor, "xObs");
    // True tells that the answer was read; whether the service is running must be judged by cStat.
    return true;
  });
}
