#include "fiscal/nfe/AdmCSCNFCe.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Mensagem.h"
#include "fiscal/nfe/ProcNFe.h"

bool TAdmCSCNFCe::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  AbreRaiz(Gerador, "admCscNFCe", "xmlns=\"" + std::string(NamespaceNFe) + "\"", versao);
  GravaAmbiente(Gerador, "AP03", tpAmb);
  Gerador.GravaCampo(ctTexto, "AP04", "indOp", 1, 1, 1, ConverteIndOpCscEmTexto(indOp),
                     "Indicador de Operação");
  Gerador.GravaCampo(ctTexto, "AP05", "raizCNPJ", 8, 8, 1, raizCNPJ, "Raiz do CNPJ");
  if (indOp == ocRevogaCsc) {
    Gerador.GravaGrupo("dadosCsc");
    Gerador.GravaCampo(ctTexto, "AP07", "idCsc", 6, 6, 1, PreencheComZerosAEsquerda(idCsc, 6),
                       "Identificador do CSC");
    Gerador.GravaCampo(ctTexto, "AP08", "codigoCsc", 16, 16, 1, codigoCsc, "Código do CSC");
    Gerador.GravaGrupo("/dadosCsc");
  }
  Gerador.GravaGrupo("/admCscNFCe");
  return Gerador.ListaDeAlertas.empty();
}

bool TRetAdmCSCNFCe::LeXml() {
  return LeSemExcecao("retAdmCscNFCe", [&] {
    Leitor.AtribuiGrupo(Leitor.Arquivo);
    if (Leitor.ExtraiGrupo(1, "retAdmCscNFCe").empty()) return false;
    versao = Leitor.LeAtributo("versao", "retAdmCscNFCe");
    bool Ok;
    tpAmb = LeAmbiente(Leitor);
    indOp = ConverteTextoEmIndOpCsc(Ok, LeTexto(Leitor, "indOp"));
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    for (int N = 1; !Leitor.ExtraiGrupo(2, "dadosCsc", "", N).empty(); ++N) {
      TRetdadosCscCollectionItem& Item = dadosCsc.Acrescenta();
      Item.idCsc = LeInteiro(Leitor, "idCsc");
      Item.codigoCsc = LeTexto(Leitor, "codigoCsc");
    }
    if (dadosCsc.Quantidade() == 0) dadosCsc.Acrescenta();
    return true;
  });
}
