#include "fiscal/nfe/ConsCad.h"

#include "fiscal/core/Mensagem.h"
#include "fiscal/nfe/ProcNFe.h"
#include "platform/base/Texto.h"

namespace {

// Trimmed and, when shorter and not empty, zero-padded to Tamanho.
std::string Documento(TLeitor& Leitor, std::string_view Tag, size_t Tamanho) {
  std::string Texto = Utf8::Apara(LeTexto(Leitor, Tag));
  if (!Texto.empty() && Texto.size() < Tamanho) Texto.insert(0, Tamanho - Texto.size(), '0');
  return Texto;
}

TDateTime LeData(TLeitor& Leitor, std::string_view Tag) {
  return Leitor.LeCampo(ctData, Tag).DataHora();
}

}  // namespace

bool TConsCad::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  AbreRaiz(Gerador, "ConsCad", "xmlns=\"" + std::string(NamespaceNFe) + "\"", versao);
  Gerador.GravaGrupo("infCons");
  Gerador.GravaCampo(ctTexto, "GP04", "xServ", 8, 8, 1, "CONS-CAD", "Descrição do serviço");
  Gerador.GravaCampo(ctTexto, "GP05", "UF", 2, 2, 1, UF, "Sigla da UF");
  if (!IE.empty())
    Gerador.GravaCampo(ctTexto, "GP06", "IE", 2, 14, 1, IE, "Inscrição Estadual");
  else if (!CNPJ.empty())
    Gerador.GravaCnpjCpf("GP07", "GP08", CNPJ, true, true);
  else if (!CPF.empty())
    Gerador.GravaCnpjCpf("GP07", "GP08", CPF, true, true);
  Gerador.GravaGrupo("/infCons");
  Gerador.GravaGrupo("/ConsCad");
  return Gerador.ListaDeAlertas.empty();
}

void TRetConsCad::LeDocumentos() {
  CNPJ = Documento(Leitor, "CNPJ", 14);
  CPF = Documento(Leitor, "CPF", 11);
}

bool TRetConsCad::LeXml() {
  return LeSemExcecao("retConsCad", [&] {
    Leitor.AtribuiGrupo(Leitor.Arquivo);
    versao = Leitor.LeAtributo("versao", "retConsCad");
    if (Leitor.ExtraiGrupo(1, "infCons").empty()) return false;
    LeDocumentos();
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    UF = LeTexto(Leitor, "UF");
    IE = LeTexto(Leitor, "IE");
    dhCons = LeDataHora(Leitor, "dhCons");
    cUF = LeInteiro(Leitor, "cUF");
    for (int N = 1; !Leitor.ExtraiGrupo(2, "infCad", "", N).empty(); ++N) {
      TInfCadCollectionItem& Item = InfCad.Acrescenta();
      LeDocumentos();
      Item.CNPJ = CNPJ;
      Item.CPF = CPF;
      Item.IE = LeTexto(Leitor, "IE");
      Item.UF = LeTexto(Leitor, "UF");
      Item.cSit = LeInteiro(Leitor, "cSit");
      Item.indCredNFe = LeInteiro(Leitor, "indCredNFe");
      Item.indCredCTe = LeInteiro(Leitor, "indCredCTe");
      Item.xNome = LeTexto(Leitor, "xNome");
      Item.xFant = LeTexto(Leitor, "xFant");
      Item.xRegApur = LeTexto(Leitor, "xRegApur");
      Item.CNAE = LeInteiro(Leitor, "CNAE");
      Item.dIniAtiv = LeData(Leitor, "dIniAtiv");
      Item.dUltSit = LeData(Leitor, "dUltSit");
      Item.dBaixa = LeData(Leitor, "dBaixa");
      Item.IEUnica = LeTexto(Leitor, "IEUnica");
      Item.IEAtual = LeTexto(Leitor, "IEAtual");
      Item.xLgr = LeTexto(Leitor, "xLgr");
      Item.nro = LeTexto(Leitor, "nro");
      Item.xCpl = LeTexto(Leitor, "xCpl");
      Item.xBairro = LeTexto(Leitor, "xBairro");
      Item.cMun = LeInteiro(Leitor, "cMun");
      Item.xMun = LeTexto(Leitor, "xMun");
      Item.CEP = LeInteiro(Leitor, "CEP");
    }
    if (InfCad.Quantidade() == 0) InfCad.Acrescenta();
    return true;
  });
}
