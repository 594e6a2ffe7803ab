#include "fiscal/nfe/NFeW.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Validador.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/LeiauteTxtNFe.h"
#include "fiscal/nfe/NFe.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

constexpr std::string_view PeriodoInvalido = "Periodo inválido";
constexpr std::string_view NenhumValorInformado = "Nenhum valor informado";
constexpr std::string_view ValorDosServicos =
    "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço";
constexpr std::string_view NomeHomologacao =
    "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

std::string Elemento(std::string_view Tag, std::string_view Texto) {
  std::string Xml = "<" + std::string(Tag) + ">";
  Xml += Texto;
  return Xml + "</" + std::string(Tag) + ">";
}

// "ISENTO" as it stands, any other registration as its digits.
std::string TextoIE(const std::string& IE) { return IE == "ISENTO" ? IE : SomenteDigitos(IE); }

bool Vazio(const std::string& Texto) { return Utf8::ParteAparada(Texto).empty(); }

bool Digito(char C) { return C >= '0' && C <= '9'; }

// The first digit of Texto, or '\0' for none.
char PrimeiroDigito(std::string_view Texto) {
  const auto Digitos = std::find_if(Texto.begin(), Texto.end(), Digito);
  return Digitos == Texto.end() ? '\0' : *Digitos;
}

// SomenteDigitos(Texto) as a value: Texto itself when it holds only digits.
TValorXml ValorDosDigitos(const std::string& Texto) {
  if (VerificaSomenteDigitos(Texto)) return Texto;
  return SomenteDigitos(Texto);
}

bool AlgumPositivo(std::initializer_list<Currency> Valores) {
  return std::any_of(Valores.begin(), Valores.end(), [](Currency V) { return V > Currency(); });
}

// Converte's text of a one-byte code, the texts of all its values made once.
template <auto Converte, class TCodigo>
const std::string& TextoDoCodigo(TCodigo Codigo) {
  static_assert(sizeof(TCodigo) == 1);
  static const std::array<std::string, 256> Textos = [] {
    std::array<std::string, 256> T;
    for (size_t I = 0; I < T.size(); ++I) T[I] = Converte(static_cast<TCodigo>(I));
    return T;
  }();
  // A row for every value of the byte.
  return Textos[static_cast<uint8_t>(Codigo)];
}

}  // namespace

TNFeW::TNFeW(TNFe& Documento) : NFe(Documento) {
  Gerador.TagsSemNivel = "|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|";
  Gerador.Opcoes.QuebraLinha = ";";
}

// Codes 0 and -1 ask for a random code; -2 or below is a code really zero.
void TNFeW::MontaChave() {
  const TIde& Ide = NFe.ide;
  // The schema's key is digits only.
  const std::string Documento = SomenteDigitos(NFe.avulsa.CNPJ.empty() ? NFe.emit.CNPJCPF : NFe.avulsa.CNPJ);
  const int Codigo = Ide.cNF == -1 ? 0 : (Ide.cNF <= -2 ? -1 : Ide.cNF);
  FChaveAcesso = MontaChaveAcesso(Ide.cUF, Documento, Ide.serie,
                                  AjustaDataHoraPorCodigoUf(Ide.cUF, Ide.dEmi), Ide.nNF,
                                  std::stoi(ConverteTipoEmissaoEmTexto(Ide.tpEmis)), Codigo,
                                  Ide.mod);
  NFe.infNFe.Id = "NFe" + FChaveAcesso;
  NFe.ide.cDV = ExtraiDigitoDaChave(FChaveAcesso);
  NFe.ide.cNF = ExtraiCodigoNumericoDaChave(FChaveAcesso);
}

std::string MensagemItensDemaisNFe(size_t Itens) {
  return "A NF-e tem " + std::to_string(Itens) + " itens; o máximo é " + std::to_string(MaximoItensNFe) +
         " (nItem de 1 a " + std::to_string(MaximoItensNFe) + "). Divida os itens em mais de uma nota.";
}

bool TNFeW::GeraXml() {
  if (NFe.det.Quantidade() > MaximoItensNFe) throw EVEZuNFeException(MensagemItensDemaisNFe(NFe.det.Quantidade()));
  Gerador.ListaDeAlertas.clear();
  FLayout310 = NFe.infNFe.VersaoEfetiva() >= 3.10;
  FReforma = PacoteDaNFe(NFe) == pnPL010;
  MontaChave();
  Gerador.LayoutArquivoTXT.clear();
  if (Opcoes.GerarTXTSimultaneamente) CarregaLayoutTxt();
  Gerador.ArquivoFormatoXML.clear();
  // Room for the usual note, which would otherwise grow by doubling; the
  // reform's groups add a quarter to an item.
  Gerador.ArquivoFormatoXML.reserve(4096 + (FReforma ? 1280 : 1024) * NFe.det.Quantidade());
  Gerador.ArquivoFormatoTXT.clear();

  const std::string Namespace = "xmlns=\"" + std::string(NamespaceNFe) + "\"";
  const bool Processada = !NFe.procNFe.nProt.empty();
  if (Processada) Gerador.GravaGrupo("nfeProc " + NFe.infNFe.AtributoVersao() + " " + Namespace);
  Gerador.GravaGrupo("NFe " + Namespace);
  Gerador.GravaGrupo("infNFe " + NFe.infNFe.AtributoVersao() + " Id=\"" + NFe.infNFe.Id + "\"");
  GravaInfNFe();
  Gerador.GravaGrupo("/infNFe");
  GravaInfNFeSupl();
  GravaAssinatura();
  Gerador.GravaGrupo("/NFe");
  if (Processada) {
    Gerador.GravaTexto(Protocolo());
    Gerador.GravaGrupo("/nfeProc");
  }
  Gerador.FinalizaLayoutTxt(NFe.infNFe.Id);
  return Gerador.ListaDeAlertas.empty();
}

// The table of the version written in the versao attribute, line by line.
void TNFeW::CarregaLayoutTxt() {
  const std::string Atributo = NFe.infNFe.AtributoVersao();
  const size_t Aspas = Atributo.find('"');
  for (std::string& Linha : DivideLinhas(MontaLayoutTxtNFe(Atributo.substr(Aspas + 1, 4))))
    if (!Linha.empty()) Gerador.LayoutArquivoTXT.push_back(std::move(Linha));
}

// A QR code holding "?p=" goes bare; any other inside a CDATA section.
void TNFeW::GravaInfNFeSupl() {
  const TinfNFeSupl& Supl = NFe.infNFeSupl;
  if (Supl.qrCode.empty()) return;
  Gerador.GravaGrupo("infNFeSupl");
  const std::string QrCode = Supl.qrCode.find("?p=") != std::string::npos
                                 ? Supl.qrCode
                                 : "<![CDATA[" + Supl.qrCode + "]]>";
  Gerador.GravaCampo(ctTexto, "ZX02", "qrCode", 100, 600, 1, QrCode,
                     "Texto com o QR-Code impresso no DANFE NFC-e.", false);
  if (NFe.infNFe.VersaoEfetiva() >= 4.00)
    Gerador.GravaCampo(ctTexto, "ZX03", "urlChave", 21, 85, 1, Supl.urlChave,
                       "URL de consulta por chave de acesso a ser impressa no DANFE NFC-e",
                       false);
  Gerador.GravaGrupo("/infNFeSupl");
}

void TNFeW::GravaAssinatura() {
  FAssinaturaGravada =
      NFe.Signature.GravaEm(Gerador, Opcoes.GerarTagAssinatura, "#NFe" + SomenteDigitos(NFe.infNFe.Id));
}

// The authorisation protocol as ready text, with no blank between elements;
// its free texts escaped.
std::string TNFeW::Protocolo() const {
  const TProcNFe& Proc = NFe.procNFe;
  const std::string Recebimento =
      FLayout310 ? FormataDataHoraUtcPorCodigoUf(NFe.ide.cUF, Proc.dhRecbto, Proc.FusoRecbto)
                 : FormataDataHoraXml(AjustaDataHoraPorCodigoUf(NFe.ide.cUF, Proc.dhRecbto));
  // The Id read names its protocol ("ID" + nProt); a protocol set since goes without it.
  const bool ComId = !Proc.nProt.empty() && Proc.Id.ends_with(Proc.nProt);
  const std::string Id = ComId ? " Id=\"" + EscapaTextoXml(Proc.Id) + "\"" : "";
  std::string Texto = "<protNFe " + NFe.infNFe.AtributoVersao() + "><infProt" + Id + ">" +
                      Elemento("tpAmb", ConverteTipoAmbienteEmTexto(Proc.tpAmb)) +
                      Elemento("verAplic", EscapaTextoXml(Proc.verAplic)) +
                      Elemento("chNFe", Proc.chNFe) + Elemento("dhRecbto", Recebimento) +
                      Elemento("nProt", Proc.nProt) + Elemento("digVal", Proc.digVal) +
                      Elemento("cStat", std::to_string(Proc.cStat)) +
                      Elemento("xMotivo", EscapaTextoXml(Proc.xMotivo));
  if (Proc.cMsg > 0 || !Proc.xMsg.empty())
    Texto += Elemento("cMsg", std::to_string(Proc.cMsg)) +
             Elemento("xMsg", EscapaTextoXml(Proc.xMsg));
  return Texto + "</infProt></protNFe>";
}

void TNFeW::GravaInfNFe() {
  GravaIde();
  GravaEmit();
  GravaAvulsa();
  const TDest& Dest = NFe.dest;
  if (!(Dest.CNPJCPF.empty() && Dest.idEstrangeiro.empty() && Dest.enderDest.UF != "EX" &&
        NFe.ide.mod == 65))
    GravaDest();
  GravaRetirada();
  GravaEntrega();
  GravaAutXML();
  GravaDet();
  GravaTotal();
  GravaTransp();
  GravaCobr();
  const double Versao = NFe.infNFe.VersaoEfetiva();
  if (Versao >= 4.00 || (Versao >= 3.00 && NFe.ide.mod != 55)) GravaPag();
  if (Versao >= 4.00) GravaInfIntermed();
  GravaInfAdic();
  GravaExporta();
  GravaCompra();
  GravaCana();
  if (Versao >= 4.00) GravaInfRespTec();
}

void TNFeW::GravaIde() {
  const TIde& Ide = NFe.ide;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  Gerador.GravaGrupo("ide", "B01");
  Gerador.GravaCampo(ctInteiro, "B02", "cUF", 2, 2, 1, Ide.cUF,
                     "Código do UF (Unidade da Federação)");
  if (!VerificaCodigoUf(Ide.cUF)) Gerador.RegistraAlerta("B02", "cUF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "B03", "cNF", 8, 8, 1, PreencheComZerosAEsquerda(Ide.cNF, 8),
                     "Número da Nota Fiscal Eletrônica");
  Gerador.GravaCampo(ctTexto, "B04", "natOp", 1, 60, 1, Ide.natOp,
                     "Descrição da Natureza da Operação");
  if (Versao < 4.00)
    Gerador.GravaCampo(ctTexto, "B05", "indPag", 1, 1, 1, ConverteIndPagEmTexto(Ide.indPag),
                       "Indicador da forma de pagamento");
  Gerador.GravaCampo(ctInteiro, "B06", "mod", 2, 2, 1, Ide.mod, "Modelo");
  Gerador.GravaCampo(ctInteiro, "B07", "serie", 1, 3, 1, Ide.serie, "Série do Documento Fiscal");
  Gerador.GravaCampo(ctInteiro, "B08", "nNF", 1, 9, 1, Ide.nNF, "Número do Documento Fiscal");
  if (Versao >= 3.00) {
    Gerador.GravaCampo(ctTexto, "B09", "dhEmi", 25, 25, 1,
                       FormataDataHoraUtcPorCodigoUf(Ide.cUF, Ide.dEmi, Ide.FusoEmi),
                       "Data de emissão");
    if (Ide.mod == 55 && Ide.dSaiEnt != 0)
      Gerador.GravaCampo(ctTexto, "B10", "dhSaiEnt", 25, 25, 0,
                         FormataDataHoraUtcPorCodigoUf(Ide.cUF, Ide.dSaiEnt, Ide.FusoSaiEnt),
                         "Data de saída ou entrada da mercadoria/produto");
    if (FReforma && Ide.dPrevEntrega != 0)
      Gerador.GravaCampo(ctData, "B10a", "dPrevEntrega", 10, 10, 0, Ide.dPrevEntrega,
                         "Data da previsão de entrega ou disponibilização do bem");
  } else {
    Gerador.GravaCampo(ctData, "B09", "dEmi", 10, 10, 1, Ide.dEmi, "Data de emissão");
    Gerador.GravaCampo(ctData, "B10", "dSaiEnt", 10, 10, 0, Ide.dSaiEnt,
                       "Data de saída ou entrada da mercadoria/produto");
    if (Ide.dSaiEnt > 0)
      Gerador.GravaCampo(ctHora, "B10a", "hSaiEnt", 8, 8, 0, Ide.hSaiEnt,
                         "Hora de saída ou entrada da mercadoria/produto");
  }
  Gerador.GravaCampo(ctTexto, "B11", "tpNF", 1, 1, 1, ConverteTpNfEmTexto(Ide.tpNF),
                     "Tipo do Documento Fiscal");
  if (Versao >= 3.00)
    Gerador.GravaCampo(ctTexto, "B11a", "idDest", 1, 1, 1, ConverteIdDestEmTexto(Ide.idDest),
                       "Destino da Operação");
  Gerador.GravaCampo(ctInteiro, "B12", "cMunFG", 7, 7, 1, Ide.cMunFG, "Código do Município FG");
  if (!ValidaCodigoMunicipio(Ide.cMunFG))
    Gerador.RegistraAlerta("B12", "cMunFG", "", ConteudoInvalido);
  if (FReforma)
    Gerador.GravaCampo(ctInteiro, "B12a", "cMunFGIBS", 7, 7, 0, Ide.cMunFGIBS,
                       "Município de ocorrência do fato gerador do IBS / CBS");
  if (Versao < 3.00) GravaNFref();
  Gerador.IDNivel = "B01";
  Gerador.GravaCampo(ctTexto, "B21", "tpImp", 1, 1, 1, ConverteTipoImpressaoEmTexto(Ide.tpImp),
                     "Formato de Impressão do Documento Auxiliar");
  Gerador.GravaCampo(ctTexto, "B22", "tpEmis", 1, 1, 1, ConverteTipoEmissaoEmTexto(Ide.tpEmis),
                     "Forma de Emissão do DF-e");
  Gerador.GravaCampo(ctInteiro, "B23", "cDV", 1, 1, 1, Ide.cDV, "Digito Verificador");
  Gerador.GravaCampo(ctTexto, "B24", "tpAmb", 1, 1, 1, ConverteTipoAmbienteEmTexto(Ide.tpAmb),
                     "Identificação do Ambiente");
  Gerador.GravaCampo(ctTexto, "B25", "finNFe", 1, 1, 1, ConverteFinalidadeNFeEmTexto(Ide.finNFe),
                     "Finalidade de emissão da NFe");
  if (FReforma) {
    Gerador.GravaCampo(ctTexto, "B25c", "tpNFDebito", 2, 2, 0, Ide.tpNFDebito, "Tipo de Nota de Débito");
    Gerador.GravaCampo(ctTexto, "B25d", "tpNFCredito", 2, 2, 0, Ide.tpNFCredito, "Tipo de Nota de Crédito");
  }
  if (Versao >= 3.00) {
    Gerador.GravaCampo(ctTexto, "B25a", "indFinal", 1, 1, 1,
                       ConverteIndFinalEmTexto(Ide.indFinal),
                       "Indicador de Operação com Consumidor Final");
    Gerador.GravaCampo(ctTexto, "B25b", "indPres", 1, 1, 1, ConverteIndPresEmTexto(Ide.indPres),
                       "Indicador de Presença do Consumidor Final");
  }
  if (Versao >= 4.00)
    Gerador.GravaCampo(ctTexto, "B25b", "indIntermed", 1, 1, 0,
                       ConverteIndIntermedEmTexto(Ide.indIntermed),
                       "Indicador de Intermediador/marketplace");
  Gerador.GravaCampo(ctTexto, "B26", "procEmi", 1, 1, 1, ConverteProcEmiEmTexto(Ide.procEmi),
                     "Processo de emissão do DF-e");
  Gerador.GravaCampo(ctTexto, "B27", "verProc", 1, 20, 1, Ide.verProc,
                     "Versão do Processo de emissão do DF-e");
  if (Ide.dhCont > 0 || !Ide.xJust.empty()) {
    if (Versao >= 3.00)
      Gerador.GravaCampo(ctTexto, "B28", "dhCont", 25, 25, 1,
                         FormataDataHoraUtcPorCodigoUf(Ide.cUF, Ide.dhCont, Ide.FusoCont),
                         "Data e Hora de entrada em contingencia");
    else
      Gerador.GravaCampo(ctTexto, "B28", "dhCont", 19, 19, 1, FormataDataHoraXml(Ide.dhCont),
                         "Data e Hora de entrada em contingencia");
    Gerador.GravaCampo(ctTexto, "B29", "xJust", 1, 256, 1, Ide.xJust,
                       "Justificativa de entrada em contingencia");
  }
  if (Versao >= 3.00) GravaNFref();
  if (FReforma) GravaCompraGov();
  Gerador.GravaGrupo("/ide");
}

void TNFeW::GravaNFref() {
  const TNFrefCollection& Lista = NFe.ide.NFref;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TNFrefCollectionItem& Ref = Lista.PegaItem(I);
    Gerador.GravaGrupo("NFref", "B12a");
    if (!Ref.refNFe.empty() || !Ref.refNFeSig.empty()) GravaRefNFe(I);
    if (Ref.refNF.nNF > 0) GravaRefNF(I);
    if (Ref.refNFP.nNF > 0) GravaRefNFP(I);
    if (!Ref.refCTe.empty()) GravaRefCTe(I);
    if (!Ref.refECF.nCOO.empty()) GravaRefECF(I);
    Gerador.GravaGrupo("/NFref");
  }
  if (Lista.Quantidade() >= 1000)
    Gerador.RegistraAlerta("B12a", "NFref", "Quantidade de Documento Fiscal",
                           "Número de ocorrências maior que o máximo permitido - Máximo 999");
}

void TNFeW::GravaRefNFe(size_t Indice) {
  const TNFrefCollectionItem& Ref = NFe.ide.NFref.PegaItem(Indice);
  if (!Ref.refNFe.empty()) {
    const std::string Chave = SomenteDigitos(Ref.refNFe);
    Gerador.GravaCampo(ctDigitos, "B13", "refNFe", 44, 44, 1, Chave,
                       "Chave de acesso das NF-e referenciadas");
    if (!ValidaChaveAcesso(Chave)) Gerador.RegistraAlerta("B13", "refNFe", "", ConteudoInvalido);
    return;
  }
  Gerador.GravaCampo(ctDigitos, "B13", "refNFeSig", 44, 44, 1, SomenteDigitos(Ref.refNFeSig),
                     "Chave de acesso das NF-e referenciadas");
}

void TNFeW::GravaRefNF(size_t Indice) {
  const TRefNF& Ref = NFe.ide.NFref.PegaItem(Indice).refNF;
  Gerador.GravaGrupo("refNF", "B14");
  Gerador.GravaCampo(ctInteiro, "B15", "cUF", 2, 2, 1, Ref.cUF,
                     "Código do UF (Unidade da Federação)");
  if (!VerificaCodigoUf(Ref.cUF)) Gerador.RegistraAlerta("B15", "cUF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctDigitos, "B16", "AAMM", 4, 4, 1, Ref.AAMM, "Ano e Mês");
  if (!ValidaAnoMesChave(Ref.AAMM)) Gerador.RegistraAlerta("B16", "AAMM", "", PeriodoInvalido);
  Gerador.GravaCnpj("B17", Ref.CNPJ, 1058, true);
  Gerador.GravaCampo(ctInteiro, "B18", "mod", 2, 2, 1, Ref.mod, "Modelo");
  if (!VerificaModeloNfReferenciada(Ref.mod, NFe.infNFe.VersaoEfetiva()))
    Gerador.RegistraAlerta("B18", "mod", "", "Modelo de documento inválido");
  Gerador.GravaCampo(ctInteiro, "B19", "serie", 1, 3, 1, Ref.serie, "Série do Documento Fiscal");
  Gerador.GravaCampo(ctInteiro, "B20", "nNF", 1, 9, 1, Ref.nNF, "Número do Documento Fiscal");
  Gerador.GravaGrupo("/refNF");
}

void TNFeW::GravaRefNFP(size_t Indice) {
  const TRefNFP& Ref = NFe.ide.NFref.PegaItem(Indice).refNFP;
  Gerador.GravaGrupo("refNFP", "B20a");
  Gerador.GravaCampo(ctInteiro, "B20b", "cUF", 2, 2, 1, Ref.cUF,
                     "Código do UF (Unidade da Federação)");
  if (!VerificaCodigoUf(Ref.cUF)) Gerador.RegistraAlerta("B20b", "cUF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctDigitos, "B20c", "AAMM", 4, 4, 1, Ref.AAMM, "Ano e Mês");
  if (!ValidaAnoMesChave(Ref.AAMM)) Gerador.RegistraAlerta("B20c", "AAMM", "", PeriodoInvalido);
  Gerador.GravaCnpjCpf("B20d", "B20e", Ref.CNPJCPF, true, true);
  Gerador.GravaCampo(ctTexto, "B20f", "IE", 1, 14, 1, Ref.IE, "Inscrição Estadual");
  Gerador.GravaCampo(ctInteiro, "B20f", "mod", 2, 2, 1, Ref.mod, "Modelo");
  Gerador.GravaCampo(ctInteiro, "B20g", "serie", 1, 3, 1, Ref.serie, "Série do Documento Fiscal");
  Gerador.GravaCampo(ctInteiro, "B20h", "nNF", 1, 9, 1, Ref.nNF, "Número do Documento Fiscal");
  Gerador.GravaGrupo("/refNFP");
}

void TNFeW::GravaRefCTe(size_t Indice) {
  const std::string Chave = SomenteDigitos(NFe.ide.NFref.PegaItem(Indice).refCTe);
  Gerador.GravaCampo(ctDigitos, "B20i", "refCTe", 44, 44, 1, Chave,
                     "Chave de acesso do CT-e referenciado");
  if (!ValidaChaveAcesso(Chave)) Gerador.RegistraAlerta("B20i", "refCTe", "", ConteudoInvalido);
}

void TNFeW::GravaRefECF(size_t Indice) {
  const TRefECF& Ref = NFe.ide.NFref.PegaItem(Indice).refECF;
  Gerador.GravaGrupo("refECF", "B20j");
  Gerador.GravaCampo(ctTexto, "B20k", "mod", 2, 2, 1, ConverteModeloEcfEmTexto(Ref.mod), "Modelo");
  Gerador.GravaCampo(ctInteiro, "B20l", "nECF", 3, 3, 1, Ref.nECF,
                     "Número de ordem seqüencial do ECF");
  Gerador.GravaCampo(ctInteiro, "B20m", "nCOO", 6, 6, 1, Ref.nCOO,
                     "Número do Contador de Ordem de Operação - COO");
  Gerador.GravaGrupo("/refECF");
}

TMunicipioUf TNFeW::AjustaMunicipioUf(int32_t cMun, const std::string& xMun,
                                     const std::string& UF, int32_t cPais) const {
  return ::AjustaMunicipioUf(cMun, xMun, UF, cPais, Opcoes.NormatizarMunicipios,
                             Opcoes.PathArquivoMunicipios);
}

void TNFeW::GravaEmit() {
  const TEmit& Emit = NFe.emit;
  Gerador.GravaGrupo("emit", "C01");
  Gerador.GravaCnpjCpf("C02", "C02a", Emit.CNPJCPF, true, true);
  Gerador.GravaCampo(ctTexto, "C03", "xNome", 2, 60, 1, Emit.xNome, "Razão Social ou Nome");
  Gerador.GravaCampo(ctTexto, "C04", "xFant", 1, 60, 0, Emit.xFant, "Nome de Fantasia");
  GravaEnderEmit();
  Gerador.IDNivel = "C01";
  Gerador.GravaCampo(ctTexto, "C17", "IE", 0, 14, 1, TextoIE(Emit.IE), "Inscrição Estadual");
  Gerador.GravaCampo(ctTexto, "C18", "IEST", 2, 14, 0, Emit.IEST,
                     "Inscrição Estadual do Substituto tributário");
  Gerador.GravaCampo(ctTexto, "C19", "IM", 1, 15, 0, Emit.IM, "Inscrição Municipal");
  if (!Emit.IM.empty())
    Gerador.GravaCampo(ctTexto, "C20", "CNAE", 7, 7, 0, Emit.CNAE,
                       "Classificação Nacional de Atividades Econômicas");
  Gerador.GravaCampo(ctTexto, "C21", "CRT", 1, 1, 1, ConverteCrtEmTexto(Emit.CRT),
                     "Código de Regime Tributário");
  Gerador.GravaGrupo("/emit");
}

void TNFeW::GravaEnderEmit() {
  const TenderEmit& Ender = NFe.emit.enderEmit;
  const TMunicipioUf Local = AjustaMunicipioUf(Ender.cMun, Ender.xMun, Ender.UF, 1058);
  Gerador.GravaGrupo("enderEmit", "C05");
  Gerador.GravaCampo(ctTexto, "C06", "xLgr", 2, 60, 1, Ender.xLgr, "Logradouro");
  Gerador.GravaCampo(ctTexto, "C07", "nro", 1, 60, 1, Ender.nro, "Número");
  Gerador.GravaCampo(ctTexto, "C08", "xCpl", 1, 60, 0, Ender.xCpl, "Complemento (Endereço)");
  Gerador.GravaCampo(ctTexto, "C09", "xBairro", 2, 60, 1, Ender.xBairro, "Bairro");
  Gerador.GravaCampo(ctInteiro, "C10", "cMun", 1, 7, 1, Local.cMun, "Código do Município");
  if (!ValidaCodigoMunicipio(Local.cMun))
    Gerador.RegistraAlerta("C10", "cMun", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "C11", "xMun", 2, 60, 1, Local.xMun, "Nome do Município");
  Gerador.GravaCampo(ctTexto, "C12", "UF", 2, 2, 1, Local.UF, "Sigla da UF");
  if (!VerificaSiglaUf(Local.UF)) Gerador.RegistraAlerta("C12", "UF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctInteiro, "C13", "CEP", 8, 8, 1, Ender.CEP, "CEP");
  Gerador.GravaCampo(ctInteiro, "C14", "cPais", 4, 4, 0, 1058, "Código do País");
  Gerador.GravaCampo(ctTexto, "C15", "xPais", 1, 60, 0, Ender.xPais, "Nome do País");
  Gerador.GravaCampo(ctTexto, "C16", "fone", 6, 14, 0, SomenteDigitos(Ender.fone), "Telefone");
  Gerador.GravaGrupo("/enderEmit");
}

void TNFeW::GravaAvulsa() {
  const TAvulsa& Avulsa = NFe.avulsa;
  if (Vazio(Avulsa.CNPJ)) return;
  Gerador.GravaGrupo("avulsa", "D01");
  Gerador.GravaCampo(ctTexto, "D02", "CNPJ", 14, 14, 1, Avulsa.CNPJ, "CNPJ(MF)");
  Gerador.GravaCampo(ctTexto, "D03", "xOrgao", 1, 60, 1, Avulsa.xOrgao, "Orgão emitente");
  Gerador.GravaCampo(ctTexto, "D04", "matr", 1, 60, 1, Avulsa.matr, "Matrícula do agente");
  Gerador.GravaCampo(ctTexto, "D05", "xAgente", 1, 60, 1, Avulsa.xAgente, "Nome do agente");
  Gerador.GravaCampo(ctTexto, "D06", "fone", 6, 14, 0, SomenteDigitos(Avulsa.fone), "Telefone");
  Gerador.GravaCampo(ctTexto, "D07", "UF", 2, 2, 1, Avulsa.UF, "Sigla da UF");
  if (!VerificaSiglaUf(Avulsa.UF)) Gerador.RegistraAlerta("D07", "UF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "D08", "nDAR", 1, 60, 0, Avulsa.nDAR,
                     "Número do Documento Arrecadação de Receita");
  Gerador.GravaCampo(ctData, "D09", "dEmi", 10, 10, 0, Avulsa.dEmi, "Data de emissão");
  Gerador.GravaCampo(ctDecimal2, "D10", "vDAR", 1, 15, 0, Avulsa.vDAR,
                     "Valor total constante no Documento de arrecadação de Receita");
  Gerador.GravaCampo(ctTexto, "D11", "repEmi", 1, 60, 1, Avulsa.repEmi,
                     "Repartição Fiscal emitente");
  Gerador.GravaCampo(ctData, "D12", "dPag", 10, 10, 0, Avulsa.dPag,
                     "Data de pagamento do Documento de Arrecadação");
  Gerador.GravaGrupo("/avulsa");
}

void TNFeW::GravaDest() {
  TDest& Dest = NFe.dest;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  const bool Modelo55 = NFe.ide.mod == 55;
  const int16_t Ocorrencia = Modelo55 ? 1 : 0;
  Gerador.GravaGrupo("dest", "E01");
  const int32_t Pais = Dest.enderDest.cPais;
  if (Versao >= 3.00 && (!Dest.idEstrangeiro.empty() || (Pais != 0 && Pais != 1058)))
    Gerador.GravaCampo(ctTexto, "E03a", "idEstrangeiro", 0, 20, 1, Dest.idEstrangeiro,
                       "Documento de Identificação do Estrangeiro");
  else
    Gerador.GravaCnpjCpf("E02", "E03", Dest.CNPJCPF, Modelo55, true);
  Gerador.GravaCampo(ctTexto, "E04", "xNome", 2, 60, Ocorrencia,
                     NFe.ide.tpAmb == taHomologacao ? std::string(NomeHomologacao) : Dest.xNome,
                     "Razão Social ou Nome");
  if (Modelo55 || !Dest.enderDest.xLgr.empty()) {
    GravaEnderDest();
    Gerador.IDNivel = "E01";
  }
  if (Versao >= 3.10)
    Gerador.GravaCampo(ctTexto, "E16a", "indIEDest", 1, 1, 1,
                       ConverteIndIeDestEmTexto(Dest.indIEDest), "Indicador da IE do Destinatário");
  else
    Dest.indIEDest = ieContribuinte;
  if (Dest.indIEDest != ieIsento && (!Dest.IE.empty() || Versao < 3.00)) {
    if (Dest.IE.empty() || Dest.IE == "ISENTO")
      Gerador.GravaCampo(ctTexto, "E17", "IE", 0, 14, 1, Dest.IE, "Inscrição Estadual");
    else if (!(Vazio(Dest.IE) && NFe.ide.mod == 65))
      Gerador.GravaCampo(ctTexto, "E17", "IE", 0, 14, 1, SomenteDigitos(Dest.IE),
                         "Inscrição Estadual");
  }
  Gerador.GravaCampo(ctTexto, "E18", "ISUF", 8, 9, 0, Dest.ISUF, "Inscrição na SUFRAMA");
  Gerador.GravaCampo(ctTexto, "E18a", "IM", 1, 15, 0, Dest.IM, "Inscrição Municipal");
  Gerador.GravaCampo(ctTexto, "E19", "email", 1, 60, 0, Dest.email, "Endereço de Email");
  Gerador.GravaGrupo("/dest");
}

void TNFeW::GravaEnderDest() {
  const TenderDest& Ender = NFe.dest.enderDest;
  const TMunicipioUf Local = AjustaMunicipioUf(Ender.cMun, Ender.xMun, Ender.UF, Ender.cPais);
  Gerador.GravaGrupo("enderDest", "E05");
  Gerador.GravaCampo(ctTexto, "E06", "xLgr", 2, 60, 1, Ender.xLgr, "Logradouro");
  Gerador.GravaCampo(ctTexto, "E07", "nro", 1, 60, 1, Ender.nro, "Número");
  Gerador.GravaCampo(ctTexto, "E08", "xCpl", 1, 60, 0, Ender.xCpl, "Complemento (Endereço)");
  Gerador.GravaCampo(ctTexto, "E09", "xBairro", 1, 60, 1, Ender.xBairro, "Bairro");
  Gerador.GravaCampo(ctInteiro, "E10", "cMun", 1, 7, 1, Local.cMun, "Código do Município");
  if (!ValidaCodigoMunicipio(Local.cMun))
    Gerador.RegistraAlerta("E10", "cMun", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "E11", "xMun", 2, 60, 1, Local.xMun, "Nome do Município");
  Gerador.GravaCampo(ctTexto, "E12", "UF", 2, 2, 1, Local.UF, "Sigla da UF");
  if (!VerificaSiglaUf(Local.UF)) Gerador.RegistraAlerta("E12", "UF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctInteiro, "E13", "CEP", 8, 8, 0, Ender.CEP, "CEP");
  Gerador.GravaCampo(ctInteiro, "E14", "cPais", 2, 4, 0, Ender.cPais, "Código do País");
  if (Ender.cPais > 0 && ValidaCodigoPais(Ender.cPais) != 1)
    Gerador.RegistraAlerta("E14", "cPais", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "E15", "xPais", 2, 60, 0, Ender.xPais, "Nome do País");
  Gerador.GravaCampo(ctTexto, "E16", "fone", 6, 14, 0, SomenteDigitos(Ender.fone), "Telefone");
  Gerador.GravaGrupo("/enderDest");
}

void TNFeW::GravaRetirada() {
  const TRetirada& Local = NFe.retirada;
  if (Vazio(Local.xLgr)) return;
  const TMunicipioUf Ajustado =
      AjustaMunicipioUf(Local.cMun, Local.xMun, Local.UF, NFe.emit.enderEmit.cPais);
  GravaLocal("retirada", 'F', Local, Ajustado);
}

void TNFeW::GravaEntrega() {
  const TEntrega& Local = NFe.entrega;
  if (Vazio(Local.xLgr)) return;
  GravaLocal("entrega", 'G', Local, {Local.cMun, Local.xMun, Local.UF});
}

// The pick-up and delivery groups differ only by their tag and the letter
// of their identifiers.
void TNFeW::GravaLocal(std::string_view Grupo, char Letra, const TLocal& Local,
                       const TMunicipioUf& Ajustado) {
  const auto Id = [Letra](std::string_view Numero) { return Letra + std::string(Numero); };
  Gerador.GravaGrupo(Grupo, Id("01"));
  Gerador.GravaCnpjCpf(Id("02"), Id("02a"), Local.CNPJCPF, true, false);
  Gerador.GravaCampo(ctTexto, Id("02b"), "xNome", 2, 60, 0, Local.xNome, "Razão Social ou Nome");
  Gerador.GravaCampo(ctTexto, Id("03"), "xLgr", 2, 60, 1, Local.xLgr, "Logradouro");
  Gerador.GravaCampo(ctTexto, Id("04"), "nro", 1, 60, 1, Local.nro, "Número");
  Gerador.GravaCampo(ctTexto, Id("05"), "xCpl", 1, 60, 0, Local.xCpl, "Complemento (Endereço)");
  Gerador.GravaCampo(ctTexto, Id("06"), "xBairro", 1, 60, 1, Local.xBairro, "Bairro");
  Gerador.GravaCampo(ctInteiro, Id("07"), "cMun", 1, 7, 1, Ajustado.cMun, "Código do Município");
  if (!ValidaCodigoMunicipio(Ajustado.cMun))
    Gerador.RegistraAlerta(Id("07"), "cMun", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, Id("08"), "xMun", 2, 60, 1, Ajustado.xMun, "Nome do Município");
  Gerador.GravaCampo(ctTexto, Id("09"), "UF", 2, 2, 1, Ajustado.UF, "Sigla da UF");
  if (!VerificaSiglaUf(Ajustado.UF)) Gerador.RegistraAlerta(Id("09"), "UF", "", ConteudoInvalido);
  Gerador.GravaCampo(ctInteiro, Id("10"), "CEP", 8, 8, 0, Local.CEP, "CEP");
  Gerador.GravaCampo(ctInteiro, Id("11"), "cPais", 2, 4, 0, Local.cPais, "Código do País");
  if (Local.cPais > 0 && ValidaCodigoPais(Local.cPais) != 1)
    Gerador.RegistraAlerta(Id("11"), "cPais", "", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, Id("12"), "xPais", 2, 60, 0, Local.xPais, "Nome do País");
  Gerador.GravaCampo(ctTexto, Id("13"), "fone", 6, 14, 0, SomenteDigitos(Local.fone), "Telefone");
  Gerador.GravaCampo(ctTexto, Id("14"), "email", 1, 60, 0, Local.email, "Endereço de Email");
  if (Local.IE == "ISENTO")
    Gerador.GravaCampo(ctTexto, Id("15"), "IE", 0, 14, 1, Local.IE, "Inscrição Estadual");
  else
    Gerador.GravaCampo(ctTexto, Id("15"), "IE", 2, 14, 0, SomenteDigitos(Local.IE),
                       "Inscrição Estadual");
  Gerador.GravaGrupo("/" + std::string(Grupo));
}

void TNFeW::GravaAutXML() {
  for (size_t I = 0; I < NFe.autXML.Quantidade(); ++I) {
    Gerador.GravaGrupo("autXML", "G50");
    Gerador.GravaCnpjCpf("G51", "G52", NFe.autXML.PegaItemNFe(I).CNPJCPF, true, true);
    Gerador.GravaGrupo("/autXML");
  }
  if (NFe.autXML.Quantidade() > 10)
    Gerador.RegistraAlerta("G50", "autXML", "",
                           "Número de ocorrências maior que o máximo permitido - Máximo 10");
}

// Repeated groups are all written; only then is a count above the maximum
// an alert.
void TNFeW::AlertaOcorrencias(size_t Quantidade, size_t Maximo, std::string_view Id,
                              std::string_view Tag) {
  if (Quantidade <= Maximo) return;
  Gerador.RegistraAlerta(Id, Tag, "Numero do item",
                         "Número de ocorrências maior que o máximo permitido - Máximo " +
                             std::to_string(Maximo));
}

namespace {
constexpr TCampoXml CampoInfAdProd(ctTexto, "V01", "infAdProd", 1, 500, 0,
                                   "Informações adicionais do Produto");
constexpr TCampoXml CampoVTotTrib(ctDecimal2, "M02", "vTotTrib", 1, 15, 0,
                                  "Valor Aproximado Total de Tributos");
constexpr TGrupoXml GrupoDet("det");
}  // namespace

void TNFeW::GravaDet() {
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    // The eleven bytes up to the value, an int32_t's eleven characters at most
    // and the quote fit.
    char Texto[24] = "det nItem=\"";
    char* const Fim = std::to_chars(Texto + 11, Texto + sizeof Texto - 1, Det.prod.nItem).ptr;
    *Fim = '"';
    Gerador.GravaGrupo(std::string_view(Texto, static_cast<size_t>(Fim + 1 - Texto)), "H01");
    GravaProd(I);
    GravaImposto(I);
    if (Det.pDevol > Currency()) GravaImpostoDevol(I);
    Gerador.IDNivel = "H01";
    Gerador.GravaCampo(CampoInfAdProd, Det.infAdProd);
    GravaObsItem(I);
    if (FReforma) GravaItemReferenciado(I);
    Gerador.FechaGrupo(GrupoDet);
  }
}

// From layout 4.00 an item without a barcode says "SEM GTIN", in the model too.
void TNFeW::GravaGtin(std::string& Gtin, const TCampoXml& Campo) {
  if (NFe.infNFe.VersaoEfetiva() >= 4.00 && Vazio(Gtin)) Gtin = "SEM GTIN";
  Gerador.GravaCampo(Campo, Gtin);
  if (Gtin.empty() || Gtin == "SEM GTIN") return;
  const std::string Erro = ObtemErroGtin(Gtin);
  if (!Erro.empty()) Gerador.RegistraAlerta(Campo.Id, Campo.Tag, "", Erro);
}

// The item's product fields, prepared once.
namespace CamposProd {
constexpr TCampoXml CampoCProd(ctTexto, "I02", "cProd", 1, 60, 1, "Código do produto ou serviço");
constexpr TCampoXml CampoCEAN(ctTexto, "I03", "cEAN", 0, 14, 1, "Código de Barra do Item");
constexpr TCampoXml CampoNCM(ctTexto, "I05", "NCM", 2, 8, 1, "Código NCM");
// Optional before layout 2.00.
constexpr TCampoXml CampoNCMOpcional(ctTexto, "I05", "NCM", 2, 8, 0, "Código NCM");
constexpr TCampoXml CampoCEANTrib(ctTexto, "I12", "cEANTrib", 0, 14, 1,
    "Código de Barra do Item Tributação");
constexpr TCampoXml CampoCBarra(ctTexto, "I03a", "cBarra", 3, 30, 0,
    "Código de Barras próprio ou de terceiros");
constexpr TCampoXml CampoXProd(ctTexto, "I04", "xProd", 1, 120, 1,
    "Descrição do Produto ou Serviço");
constexpr TCampoXml CampoCEST(ctTexto, "I05c", "CEST", 7, 7, 1,
    "Código Identificador da Substitução Tributária");
constexpr TCampoXml CampoIndEscala(ctTexto, "I05d", "indEscala", 1, 1, 0,
    "Indicador de Escala de Produção");
constexpr TCampoXml CampoCNPJFab(ctTexto, "I05e", "CNPJFab", 14, 14, 0,
    "CNPJ do Fabricante da Mercadoria");
constexpr TCampoXml CampoCBenef(ctTexto, "I05f", "cBenef", 8, 10, 0,
    "Código de Benefício Fiscal na UF aplicado ao item");
constexpr TCampoXml CampoCESTAnterior(ctTexto, "I05w", "CEST", 7, 7, 0,
    "Código Identificador da Substitução Tributária");
constexpr TCampoXml CampoEXTIPI(ctTexto, "I06", "EXTIPI", 2, 3, 0, "EX_TIPI");
constexpr TCampoXml CampoCFOP(ctDigitos, "I08", "CFOP", 4, 4, 1, "CFOP");
constexpr TCampoXml CampoUCom(ctTexto, "I09", "uCom", 1, 6, 1, "Unidade Comercial");
constexpr TCampoXml CampoQCom(ctDecimal4, "I10", "qCom", 0, 15, 1, "Quantidade Comercial");
// Unit values have ten decimals from layout 2.00, four before.
struct TCamposUnitarios {
  TCampoXml vUnCom, vUnTrib;
};
constexpr TCamposUnitarios CamposUnitarios(TTipoCampoXml Tipo) {
  return {TCampoXml(Tipo, "I10a", "vUnCom", 0, 21, 1, "Valor Unitário de Comercialização"),
          TCampoXml(Tipo, "I14a", "vUnTrib", 0, 21, 1, "Valor unitário de Tributação")};
}
constexpr TCamposUnitarios CamposUnitarios200 = CamposUnitarios(ctDecimal10);
constexpr TCamposUnitarios CamposUnitariosAnteriores = CamposUnitarios(ctDecimal4);
constexpr TCampoXml CampoVProd(ctDecimal2, "I11", "vProd", 0, 15, 1,
    "Valor Total Bruto dos Produtos ou Serviços");
constexpr TCampoXml CampoCBarraTrib(ctTexto, "I12a", "cBarraTrib", 3, 30, 0,
    "Código de Barras próprio ou de terceiros (Tributação)");
constexpr TCampoXml CampoUTrib(ctTexto, "I13", "uTrib", 1, 6, 1, "Unidade Tributável");
constexpr TCampoXml CampoQTrib(ctDecimal4, "I14", "qTrib", 0, 15, 1, "Quantidade Tributável");
constexpr TCampoXml CampoVFrete(ctDecimal2, "I15", "vFrete", 0, 15, 0, "Valor Total do Frete");
constexpr TCampoXml CampoVSeg(ctDecimal2, "I16", "vSeg", 0, 15, 0, "Valor Total do Seguro");
constexpr TCampoXml CampoVDesc(ctDecimal2, "I17", "vDesc", 0, 15, 0, "Valor do desconto");
constexpr TCampoXml CampoVOutro(ctDecimal2, "I17a", "vOutro", 0, 15, 0,
    "Outras Despesas Acessórias");
constexpr TCampoXml CampoIndTot(ctTexto, "I17b", "indTot", 1, 1, 1,
    "Indicador de soma no total da NFe");
constexpr TCampoXml CampoXPed(ctTexto, "I30", "xPed", 1, 15, 0, "Pedido");
constexpr TCampoXml CampoNItemPed(ctTexto, "I31", "nItemPed", 1, 6, 0,
    "Item do Pedido de Compra da DI – adição");
constexpr TCampoXml CampoNFCI(ctTexto, "I70", "nFCI", 36, 36, 0, "Número de Controle da FCI");
constexpr TCampoXml CampoNRECOPI(ctTexto, "L109", "nRECOPI", 20, 20, 0, "Número do RECOPI");
}  // namespace CamposProd


// The item's fixed groups, prepared once.
namespace GruposItem {
constexpr TGrupoXml Prod("prod");
constexpr TGrupoXml Imposto("imposto");
constexpr TGrupoXml ICMS("ICMS");
constexpr TGrupoXml IPI("IPI");
constexpr TGrupoXml IPINT("IPINT");
constexpr TGrupoXml IPITrib("IPITrib");
}  // namespace GruposItem

void TNFeW::GravaProd(size_t Item) {
  TProd& Prod = NFe.det.PegaItem(Item).prod;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  const CamposProd::TCamposUnitarios& Unitarios =
      Versao >= 2.00 ? CamposProd::CamposUnitarios200 : CamposProd::CamposUnitariosAnteriores;
  Gerador.GravaGrupo(GruposItem::Prod, "I01");
  Gerador.GravaCampo(CamposProd::CampoCProd, Prod.cProd);
  GravaGtin(Prod.cEAN, CamposProd::CampoCEAN);
  Gerador.GravaCampo(CamposProd::CampoCBarra, Prod.cBarra);
  const bool TesteNFCe = Prod.nItem == 1 && NFe.ide.tpAmb == taHomologacao && NFe.ide.mod == 65;
  Gerador.GravaCampo(
      CamposProd::CampoXProd,
      TesteNFCe ? std::string("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                : Prod.xProd);
  Gerador.GravaCampo(Versao >= 2.00 ? CamposProd::CampoNCM : CamposProd::CampoNCMOpcional,
                     Prod.NCM);
  const auto DigitosNcm = std::count_if(Prod.NCM.begin(), Prod.NCM.end(), Digito);
  if (DigitosNcm != 2 && DigitosNcm != 8)
    Gerador.RegistraAlerta("I05", "NCM", "", ConteudoInvalido);
  GravaNVE(Item);
  const std::string Cest = SomenteDigitos(Prod.CEST);
  if (Versao >= 4.00) {
    if (!Cest.empty()) {
      Gerador.GravaCampo(CamposProd::CampoCEST, Cest);
      Gerador.GravaCampo(CamposProd::CampoIndEscala,
                         TextoDoCodigo<ConverteIndEscalaEmTexto>(Prod.indEscala));
      Gerador.GravaCampo(CamposProd::CampoCNPJFab, Prod.CNPJFab);
    }
    Gerador.GravaCampo(CamposProd::CampoCBenef, Prod.cBenef);
    if (FReforma)
      Gerador.GravaCampo(ctTexto, "I05k", "tpCredPresIBSZFM", 1, 1, 0, Prod.tpCredPresIBSZFM,
                         "Classificação para subapuração do IBS na ZFM");
  } else {
    Gerador.GravaCampo(CamposProd::CampoCESTAnterior, Cest);
  }
  Gerador.GravaCampo(CamposProd::CampoEXTIPI, Prod.EXTIPI);
  Gerador.GravaCampo(CamposProd::CampoCFOP, ValorDosDigitos(Prod.CFOP));
  Gerador.GravaCampo(CamposProd::CampoUCom, Prod.uCom);
  Gerador.GravaCampo(CamposProd::CampoQCom, Prod.qCom);
  Gerador.GravaCampo(Unitarios.vUnCom, Prod.vUnCom);
  Gerador.GravaCampo(CamposProd::CampoVProd, Prod.vProd);
  GravaGtin(Prod.cEANTrib, CamposProd::CampoCEANTrib);
  Gerador.GravaCampo(CamposProd::CampoCBarraTrib, Prod.cBarraTrib);
  Gerador.GravaCampo(CamposProd::CampoUTrib, Prod.uTrib);
  Gerador.GravaCampo(CamposProd::CampoQTrib, Prod.qTrib);
  Gerador.GravaCampo(Unitarios.vUnTrib, Prod.vUnTrib);
  Gerador.GravaCampo(CamposProd::CampoVFrete, Prod.vFrete);
  Gerador.GravaCampo(CamposProd::CampoVSeg, Prod.vSeg);
  Gerador.GravaCampo(CamposProd::CampoVDesc, Prod.vDesc);
  Gerador.GravaCampo(CamposProd::CampoVOutro, Prod.vOutro);
  if (Versao >= 2.00)
    Gerador.GravaCampo(CamposProd::CampoIndTot, TextoDoCodigo<ConverteIndTotEmTexto>(Prod.indTot));
  if (FReforma && Prod.indBemMovelUsado)
    Gerador.GravaCampo(ctTexto, "I17c", "indBemMovelUsado", 1, 1, 1, "1",
                       "Indicador de fornecimento de bem móvel usado");
  GravaDI(Item);
  GravaDetExport(Item);
  Gerador.GravaCampo(CamposProd::CampoXPed, Prod.xPed);
  Gerador.GravaCampo(CamposProd::CampoNItemPed, ValorDosDigitos(Prod.nItemPed));
  Gerador.GravaCampo(CamposProd::CampoNFCI, Prod.nFCI);
  if (Versao >= 4.00) GravaRastro(Item);
  GravaVeicProd(Item);
  GravaMed(Item);
  GravaArma(Item);
  GravaComb(Item);
  Gerador.GravaCampo(CamposProd::CampoNRECOPI, Prod.nRECOPI);
  if (!Vazio(Prod.nRECOPI) && !ValidaNumeroRecopi(Prod.nRECOPI))
    Gerador.RegistraAlerta("L109", "nRECOPI", "", ConteudoInvalido);
  Gerador.FechaGrupo(GruposItem::Prod);
}

void TNFeW::GravaNVE(size_t Item) {
  const TNVECollection& Lista = NFe.det.PegaItem(Item).prod.NVE;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const std::string& Codigo = Lista.PegaItem(I).NVE;
    Gerador.GravaCampo(ctTexto, "I05a", "NVE", 6, 6, 0, Codigo,
                       "Nomenclatura de Valor Aduaneiro e Estatística");
    if (!ValidaCodigoNve(Codigo)) Gerador.RegistraAlerta("I05a", "NVE", "", ConteudoInvalido);
  }
  AlertaOcorrencias(Lista.Quantidade(), 8, "I05a", "NVE");
}

void TNFeW::GravaDI(size_t Item) {
  const TDICollection& Lista = NFe.det.PegaItem(Item).prod.DI;
  const bool Versao300 = NFe.infNFe.VersaoEfetiva() >= 3.00;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TDICollectionItem& DI = Lista.PegaItem(I);
    Gerador.GravaGrupo("DI", "I18");
    Gerador.GravaCampo(ctTexto, "I19", "nDI", 1, 15, 1, DI.nDI,
                       "Numero do Documento de Importação DI/DSI/DA");
    Gerador.GravaCampo(ctData, "I20", "dDI", 10, 10, 1, DI.dDI, "Data de registro da DI/DSI/DA");
    Gerador.GravaCampo(ctTexto, "I21", "xLocDesemb", 1, 60, 1, DI.xLocDesemb,
                       "Local de Desembaraço");
    Gerador.GravaCampo(ctTexto, "I22", "UFDesemb", 2, 2, 1, DI.UFDesemb,
                       "Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
    if (!VerificaSiglaUf(DI.UFDesemb))
      Gerador.RegistraAlerta("I22", "UFDesemb", "", ConteudoInvalido);
    Gerador.GravaCampo(ctData, "I23", "dDesemb", 10, 10, 1, DI.dDesemb,
                       "Data do Desembaraço Aduaneiro");
    if (Versao300) {
      const std::string Via = ConverteTpViaTranspEmTexto(DI.tpViaTransp);
      Gerador.GravaCampo(ctTexto, "I23a", "tpViaTransp", 1, 2, 1, Via,
                         "Via de Transporte Internacional");
      Gerador.GravaCampo(ctDecimal2, "I23b", "vAFRMM", 0, 15, Via == "1" ? 1 : 0, DI.vAFRMM,
                         "Valor da AFRMM");
      Gerador.GravaCampo(ctTexto, "I23c", "tpIntermedio", 1, 1, 1,
                         ConverteTpIntermedioEmTexto(DI.tpIntermedio), "Forma de Importação");
      Gerador.GravaCampo(ctTexto, "I23d", "CNPJ", 14, 14, 0, DI.CNPJ, "CNPJ(MF)");
      Gerador.GravaCampo(ctTexto, "I23e", "UFTerceiro", 2, 2, 0, DI.UFTerceiro, "Sigla da UF");
      if (!DI.UFTerceiro.empty() && !VerificaSiglaUf(DI.UFTerceiro))
        Gerador.RegistraAlerta("I23e", "UFTerceiro", "", ConteudoInvalido);
    }
    Gerador.GravaCampo(ctTexto, "I24", "cExportador", 1, 60, 1, DI.cExportador,
                       "Código do exportador");
    GravaAdi(Item, I);
    Gerador.GravaGrupo("/DI");
  }
  AlertaOcorrencias(Lista.Quantidade(), 100, "I18", "DI");
}

void TNFeW::GravaAdi(size_t Item, size_t Declaracao) {
  const TAdiCollection& Lista = NFe.det.PegaItem(Item).prod.DI.PegaItem(Declaracao).adi;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TAdiCollectionItem& Adi = Lista.PegaItem(I);
    Gerador.GravaGrupo("adi", "I25");
    Gerador.GravaCampo(ctInteiro, "I26", "nAdicao", 1, 3, 0, Adi.nAdicao, "Numero da Adição");
    Gerador.GravaCampo(ctInteiro, "I27", "nSeqAdic", 1, 5, 1, Adi.nSeqAdic,
                       "Numero seqüencial do item dentro da adição");
    Gerador.GravaCampo(ctTexto, "I28", "cFabricante", 1, 60, 1, Adi.cFabricante, "Fabricante");
    Gerador.GravaCampo(ctDecimal2, "I29", "vDescDI", 0, 15, 0, Adi.vDescDI,
                       "Valor do desconto do item da DI – adição");
    Gerador.GravaCampo(ctTexto, "I29a", "nDraw", 1, 20, 0, Adi.nDraw, "Número do Drawback");
    if (!Vazio(Adi.nDraw) && !ValidaNumeroDrawback(Adi.nDraw))
      Gerador.RegistraAlerta("I29a", "nDraw", "", ConteudoInvalido);
    Gerador.GravaGrupo("/adi");
  }
  AlertaOcorrencias(Lista.Quantidade(), 999, "I25", "adi");
}

void TNFeW::GravaDetExport(size_t Item) {
  const TdetExportCollection& Lista = NFe.det.PegaItem(Item).prod.detExport;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TdetExportCollectionItem& Export = Lista.PegaItem(I);
    Gerador.GravaGrupo("detExport", "I50");
    Gerador.GravaCampo(ctTexto, "I51", "nDraw", 1, 20, 0, Export.nDraw, "Número do Drawback");
    if (!Vazio(Export.nDraw) && !ValidaNumeroDrawback(Export.nDraw))
      Gerador.RegistraAlerta("I51", "nDraw", "", ConteudoInvalido);
    if (!Export.nRE.empty() || !Export.chNFe.empty()) {
      Gerador.GravaGrupo("exportInd", "I52");
      Gerador.GravaCampo(ctTexto, "I53", "nRE", 0, 12, 1, Export.nRE,
                         "Número do Registro de Exportação");
      if (!ValidaNumeroRegistroExportacao(Export.nRE))
        Gerador.RegistraAlerta("I53", "nRE", "", ConteudoInvalido);
      const std::string Chave = SomenteDigitos(Export.chNFe);
      Gerador.GravaCampo(ctDigitos, "I54", "chNFe", 44, 44, 1, Chave,
                         "Chave de acesso das NF-e referenciadas");
      if (!ValidaChaveAcesso(Chave)) Gerador.RegistraAlerta("I54", "chNFe", "", ConteudoInvalido);
      Gerador.GravaCampo(ctDecimal4, "I55", "qExport", 0, 15, 1, Export.qExport,
                         "Qtde Exportada");
      Gerador.GravaGrupo("/exportInd");
    }
    Gerador.GravaGrupo("/detExport");
  }
  AlertaOcorrencias(Lista.Quantidade(), 500, "I50", "detExport");
}

void TNFeW::GravaRastro(size_t Item) {
  const TRastroCollection& Lista = NFe.det.PegaItem(Item).prod.rastro;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TRastroCollectionItem& Lote = Lista.PegaItem(I);
    Gerador.GravaGrupo("rastro", "I80");
    Gerador.GravaCampo(ctTexto, "I81", "nLote", 1, 20, 1, Lote.nLote,
                       "Número do Lote do medicamento");
    Gerador.GravaCampo(ctDecimal3, "I82", "qLote", 0, 11, 1, Lote.qLote,
                       "Quantidade de produto no Lote do medicamento");
    Gerador.GravaCampo(ctData, "I83", "dFab", 10, 10, 1, Lote.dFab, "Data de fabricação");
    Gerador.GravaCampo(ctData, "I84", "dVal", 10, 10, 1, Lote.dVal, "Data de validade");
    Gerador.GravaCampo(ctTexto, "I85", "cAgreg", 1, 20, 0, Lote.cAgreg, "Código de Agregação");
    Gerador.GravaGrupo("/rastro");
  }
  AlertaOcorrencias(Lista.Quantidade(), 500, "I80", "rastro");
}

// A service item (ISSQN situation set, or a service-list code from layout
// 3.10) carries ISSQN in place of ICMS and II.
void TNFeW::GravaImposto(size_t Item) {
  const TImposto& Imposto = NFe.det.PegaItem(Item).imposto;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  Gerador.GravaGrupo(GruposItem::Imposto, "M01");
  Gerador.GravaCampo(CampoVTotTrib, Imposto.vTotTrib);
  if (Imposto.ISSQN.cSitTrib != stVazio || (Versao > 3.00 && !Imposto.ISSQN.cListServ.empty())) {
    if (Versao >= 3.00) GravaIPI(Item);
    GravaISSQN(Item);
  } else {
    GravaICMS(Item);
    GravaIPI(Item);
    GravaII(Item);
  }
  GravaPIS(Item);
  GravaPISST(Item);
  GravaCOFINS(Item);
  GravaCOFINSST(Item);
  if (Imposto.ICMSUFDest.pICMSInterPart > Currency()) GravaICMSUFDest(Item);
  if (FReforma) {
    if (!Imposto.IS.CSTIS.empty()) GravaIS(Item);
    if (!Imposto.IBSCBS.CST.empty()) GravaIBSCBS(Item);
  }
  Gerador.FechaGrupo(GruposItem::Imposto);
}

bool ValidaCodigoAnvisa(const std::string& Codigo) {
  return Utf8::Tamanho(Codigo) != 6 || Codigo == "ISENTO";
}

// Layouts before 2.00 name the cylinder capacity "CM3" and the traction "CMKG".
void TNFeW::GravaVeicProd(size_t Item) {
  const TveicProd& Veic = NFe.det.PegaItem(Item).prod.veicProd;
  if (Vazio(Veic.chassi)) return;
  const bool Versao200 = NFe.infNFe.VersaoEfetiva() >= 2.00;
  Gerador.GravaGrupo("veicProd", "J01");
  Gerador.GravaCampo(ctTexto, "J02", "tpOp", 1, 1, 1, ConverteTipoOperacaoEmTexto(Veic.tpOp),
                     "Tipo da operação");
  Gerador.GravaCampo(ctTexto, "J03", "chassi", 17, 17, 1, Veic.chassi, "Número do chassi");
  Gerador.GravaCampo(ctTexto, "J04", "cCor", 1, 4, 1, Veic.cCor, "Cor do Veículo");
  Gerador.GravaCampo(ctTexto, "J05", "xCor", 1, 40, 1, Veic.xCor, "Descrição da Cor");
  Gerador.GravaCampo(ctTexto, "J06", "pot", 1, 4, 1, Veic.pot, "Potência Motor");
  if (Versao200)
    Gerador.GravaCampo(ctTexto, "J07", "cilin", 1, 4, 1, Veic.cilin, "Cilindradas");
  else
    Gerador.GravaCampo(ctTexto, "J07", "CM3", 4, 4, 1, Veic.cilin, "Cilindradas");
  Gerador.GravaCampo(ctTexto, "J08", "pesoL", 0, 9, 1, Veic.pesoL, "Peso Líquido (em kg)");
  Gerador.GravaCampo(ctTexto, "J09", "pesoB", 0, 9, 1, Veic.pesoB, "Peso Bruto (em kg)");
  Gerador.GravaCampo(ctTexto, "J10", "nSerie", 0, 9, 1, Veic.nSerie, "Número de série");
  Gerador.GravaCampo(ctTexto, "J11", "tpComb", 1, 2, 1, Veic.tpComb, "Tipo de combustível");
  Gerador.GravaCampo(ctTexto, "J12", "nMotor", 0, 21, 1, Veic.nMotor, "Número de Motor");
  if (Versao200)
    Gerador.GravaCampo(ctTexto, "J13", "CMT", 1, 9, 1, Veic.CMT, "Capacidade Máxima de Tração");
  else
    Gerador.GravaCampo(ctTexto, "J13", "CMKG", 9, 9, 1, Veic.CMT, "Capacidade Máxima de Tração");
  Gerador.GravaCampo(ctTexto, "J14", "dist", 0, 4, 1, Veic.dist, "Distância entre os eixos");
  Gerador.GravaCampo(ctInteiro, "J16", "anoMod", 0, 4, 1, Veic.anoMod,
                     "Ano do Modelo de Fabricação");
  Gerador.GravaCampo(ctInteiro, "J17", "anoFab", 0, 4, 1, Veic.anoFab, "Ano de Fabricação");
  Gerador.GravaCampo(ctTexto, "J18", "tpPint", 0, 1, 1, Veic.tpPint, "Tipo de Pintura");
  Gerador.GravaCampo(ctInteiro, "J19", "tpVeic", 0, 2, 1, Veic.tpVeic, "Tipo de Veículo");
  Gerador.GravaCampo(ctInteiro, "J20", "espVeic", 0, 1, 1, Veic.espVeic, "Espécie de veículo");
  Gerador.GravaCampo(ctTexto, "J21", "VIN", 0, 1, 1, Veic.VIN, "Condição do VIN");
  Gerador.GravaCampo(ctTexto, "J22", "condVeic", 0, 1, 1,
                     ConverteCondicaoVeiculoEmTexto(Veic.condVeic), "Condições do Veículo");
  Gerador.GravaCampo(ctTexto, "J23", "cMod", 0, 6, 1, Veic.cMod, "Modelo do Veículo");
  if (Versao200) {
    Gerador.GravaCampo(ctTexto, "J24", "cCorDENATRAN", 0, 2, 1, Veic.cCorDENATRAN,
                       "Código da Cor DENATRAN");
    Gerador.GravaCampo(ctInteiro, "J25", "lota", 1, 3, 1, Veic.lota, "Indicador de lotação");
    Gerador.GravaCampo(ctInteiro, "J26", "tpRest", 1, 1, 1, Veic.tpRest, "Restrição");
  }
  Gerador.GravaGrupo("/veicProd");
}

// From layout 4.00 a medicine carries its ANVISA code and its batch goes to
// "rastro"; earlier layouts carry the batch here.
void TNFeW::GravaMed(size_t Item) {
  const TmedCollection& Lista = NFe.det.PegaItem(Item).prod.med;
  const bool Versao400 = NFe.infNFe.VersaoEfetiva() >= 4.00;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TmedCollectionItem& Med = Lista.PegaItem(I);
    Gerador.GravaGrupo("med", "K01");
    if (Versao400) {
      Gerador.GravaCampo(ctTexto, "K01a", "cProdANVISA", 6, 13, 1, Med.cProdANVISA,
                         "Código de Produto da ANVISA");
      if (!ValidaCodigoAnvisa(Med.cProdANVISA))
        Gerador.RegistraAlerta("K01a", "cProdANVISA", "", "Valor inválido.");
      Gerador.GravaCampo(ctTexto, "K01b", "xMotivoIsencao", 1, 255, 0, Med.xMotivoIsencao,
                         "Código de Produto da ANVISA");
    } else {
      Gerador.GravaCampo(ctTexto, "K02", "nLote", 1, 20, 1, Med.nLote,
                         "Número do Lote do medicamento");
      Gerador.GravaCampo(ctDecimal3, "K03", "qLote", 0, 11, 1, Med.qLote,
                         "Quantidade de produto no Lote do medicamento");
      Gerador.GravaCampo(ctData, "K04", "dFab", 10, 10, 1, Med.dFab, "Data de fabricação");
      Gerador.GravaCampo(ctData, "K05", "dVal", 10, 10, 1, Med.dVal, "Data de validade");
    }
    Gerador.GravaCampo(ctDecimal2, "K06", "vPMC", 0, 15, 1, Med.vPMC,
                       "Preço Máximo ao Consumidor");
    Gerador.GravaGrupo("/med");
  }
  AlertaOcorrencias(Lista.Quantidade(), Versao400 ? 1 : 500, "K01", "med");
}

void TNFeW::GravaArma(size_t Item) {
  const TarmaCollection& Lista = NFe.det.PegaItem(Item).prod.arma;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TarmaCollectionItem& Arma = Lista.PegaItem(I);
    Gerador.GravaGrupo("arma", "L01");
    Gerador.GravaCampo(ctTexto, "L02", "tpArma", 1, 1, 1, ConverteTipoArmaEmTexto(Arma.tpArma),
                       "Indicador do tipo de arma de fogo");
    Gerador.GravaCampo(ctTexto, "L03", "nSerie", 1, 15, 1, Arma.nSerie, "Número de série");
    Gerador.GravaCampo(ctTexto, "L04", "nCano", 1, 15, 1, Arma.nCano, "Numero de série do cano");
    Gerador.GravaCampo(ctTexto, "L05", "descr", 1, 256, 1, Arma.descr, "Descrição completa");
    Gerador.GravaGrupo("/arma");
  }
  AlertaOcorrencias(Lista.Quantidade(), 500, "L01", "arma");
}

void TNFeW::GravaComb(size_t Item) {
  const TComb& Comb = NFe.det.PegaItem(Item).prod.comb;
  if (Comb.cProdANP <= 0) return;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  Gerador.GravaGrupo("comb", "L01");
  Gerador.GravaCampo(ctInteiro, "L102", "cProdANP", 9, 9, 1, Comb.cProdANP,
                     "Código do produto ANP");
  if (Versao < 4.00)
    Gerador.GravaCampo(ctDecimal4, "L102a", "pMixGN", 0, 6, 0, Comb.pMixGN,
                       "Percentual de Gás Natural");
  if (Versao >= 4.00) {
    Gerador.GravaCampo(ctTexto, "LA03", "descANP", 2, 95, 1, Comb.descANP,
                       "Descrição do produto conforme ANP");
    if (Comb.cProdANP == 210203001) {
      // A share of exactly 100 is written with two decimals and may be left out.
      const auto Percentual = [this](std::string_view Id, std::string_view Tag, Currency Valor,
                                     std::string_view Descricao) {
        const bool Cem = Valor == Currency::DeTexto("100");
        Gerador.GravaCampo(Cem ? ctDecimal2 : ctDecimal4, Id, Tag, 1, 7, Cem ? 0 : 1, Valor,
                           Descricao);
      };
      Percentual("LA03a", "pGLP", Comb.pGLP,
                 "Percentual do GLP derivado do petróleo no produto GLP");
      Percentual("LA03b", "pGNn", Comb.pGNn,
                 "Percentual de Gás Natural Nacional – GLGNn para o produto GLP");
      Percentual("LA03c", "pGNi", Comb.pGNi,
                 "Percentual de Gás Natural Importado – GLGNi para o produto GLP");
      Gerador.GravaCampo(ctDecimal2, "LA03d", "vPart", 1, 15, 1, Comb.vPart, "Valor de partida");
    }
  }
  if (!Vazio(Comb.CODIF))
    Gerador.GravaCampo(ctDigitos, "L103", "CODIF", 0, 21, 1, Comb.CODIF,
                       "Código de autorização / registro do CODIF");
  if (Comb.qTemp != Currency())
    Gerador.GravaCampo(ctDecimal4, "L104", "qTemp", 1, 16, 1, Comb.qTemp,
                       "Quantidade de combustível faturada à temperatura ambiente.");
  const Currency Zero;
  const bool IcmsAntigo =
      Comb.ICMSComb.vBCICMS > Zero || Comb.ICMSComb.vICMS > Zero ||
      Comb.ICMSComb.vBCICMSST > Zero || Comb.ICMSComb.vICMSST > Zero ||
      Comb.ICMSInter.vBCICMSSTDest > Zero || Comb.ICMSInter.vICMSSTDest > Zero ||
      Comb.ICMSCons.vBCICMSSTCons > Zero || Comb.ICMSCons.vICMSSTCons > Zero;
  if (Versao >= 2.00 || !IcmsAntigo) {
    Gerador.GravaCampo(ctTexto, "L120", "UFCons", 2, 2, 1, Comb.UFCons, "Sigla da UF de consumo");
    if (!VerificaSiglaUf(Comb.UFCons)) Gerador.RegistraAlerta("L120", "UFcons", "", ConteudoInvalido);
    GravaCIDE(Item);
    if (Comb.encerrante.nBico > 0) GravaEncerrante(Item);
    Gerador.GravaCampo(ctDecimal4, "LA17", "pBio", 1, 7, 0, Comb.pBio,
                       "Percentual do índice de mistura do Biodiesel");
    if (Comb.origComb.Quantidade() > 0) GravaOrigComb(Item);
  } else {
    GravaCIDE(Item);
    GravaICMSComb(Item);
    GravaICMSInter(Item);
    GravaICMSCons(Item);
  }
  Gerador.GravaGrupo("/comb");
}

void TNFeW::GravaCIDE(size_t Item) {
  const TCIDE& CIDE = NFe.det.PegaItem(Item).prod.comb.CIDE;
  const Currency Zero;
  if (!(CIDE.qBCProd > Zero || CIDE.vAliqProd > Zero || CIDE.vCIDE > Zero)) return;
  Gerador.GravaGrupo("CIDE", "L105");
  Gerador.GravaCampo(ctDecimal4, "L106", "qBCProd", 1, 16, 1, CIDE.qBCProd, "BC da CIDE");
  Gerador.GravaCampo(ctDecimal4, "L107", "vAliqProd", 1, 15, 1, CIDE.vAliqProd,
                     "Valor da alíquota (em reais)");
  Gerador.GravaCampo(ctDecimal2, "L108", "vCIDE", 1, 15, 1, CIDE.vCIDE, "Valor da CIDE");
  Gerador.GravaGrupo("/CIDE");
}

void TNFeW::GravaEncerrante(size_t Item) {
  const Tencerrante& Enc = NFe.det.PegaItem(Item).prod.comb.encerrante;
  Gerador.GravaGrupo("encerrante", "LA11");
  Gerador.GravaCampo(ctInteiro, "LA12", "nBico", 1, 3, 1, Enc.nBico,
                     "Número de identificação do bico");
  Gerador.GravaCampo(ctInteiro, "LA13", "nBomba", 1, 3, 0, Enc.nBomba,
                     "Número de identificação da bomba");
  Gerador.GravaCampo(ctInteiro, "LA14", "nTanque", 1, 3, 1, Enc.nTanque,
                     "Número de identificação do tanque");
  Gerador.GravaCampo(ctDecimal3, "LA15", "vEncIni", 1, 15, 1, Enc.vEncIni,
                     "Valor do Encerrante no início do abastecimento");
  Gerador.GravaCampo(ctDecimal3, "LA16", "vEncFin", 1, 15, 1, Enc.vEncFin,
                     "Valor do Encerrante no final do abastecimento");
  Gerador.GravaGrupo("/encerrante");
}

void TNFeW::GravaOrigComb(size_t Item) {
  const TorigCombCollection& Lista = NFe.det.PegaItem(Item).prod.comb.origComb;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TorigCombCollectionItem& Orig = Lista.PegaItem(I);
    Gerador.GravaGrupo("origComb", "LA18");
    Gerador.GravaCampo(ctTexto, "LA19", "indImport", 1, 1, 1,
                       ConverteIndImportEmTexto(Orig.indImport), "indicador de importação");
    Gerador.GravaCampo(ctInteiro, "LA20", "cUFOrig", 2, 2, 1, Orig.cUFOrig,
                       "Código do UF (Unidade da Federação)");
    Gerador.GravaCampo(ctDecimal4, "LA21", "pOrig", 1, 7, 1, Orig.pOrig,
                       "Percentual originário para a UF");
    Gerador.GravaGrupo("/origComb");
  }
  AlertaOcorrencias(Lista.Quantidade(), 30, "LA18", "origComb");
}

void TNFeW::GravaICMSComb(size_t Item) {
  const TICMSComb& Icms = NFe.det.PegaItem(Item).prod.comb.ICMSComb;
  Gerador.GravaGrupo("ICMSComb", "L109");
  Gerador.GravaCampo(ctDecimal2, "L110", "vBCICMS", 1, 15, 1, Icms.vBCICMS, "BC do ICMS");
  Gerador.GravaCampo(ctDecimal2, "L111", "vICMS", 1, 15, 1, Icms.vICMS, "Valor do ICMS");
  Gerador.GravaCampo(ctDecimal2, "L112", "vBCICMSST", 1, 15, 1, Icms.vBCICMSST,
                     "BC do ICMS ST retido");
  Gerador.GravaCampo(ctDecimal2, "L113", "vICMSST", 1, 15, 1, Icms.vICMSST,
                     "Valor do ICMS Substituição Tributaria");
  Gerador.GravaGrupo("/ICMSComb");
}

void TNFeW::GravaICMSInter(size_t Item) {
  const TICMSInter& Icms = NFe.det.PegaItem(Item).prod.comb.ICMSInter;
  const Currency Zero;
  if (!(Icms.vBCICMSSTDest > Zero || Icms.vICMSSTDest > Zero)) return;
  Gerador.GravaGrupo("ICMSInter", "L114");
  Gerador.GravaCampo(ctDecimal2, "L115", "vBCICMSSTDest", 1, 15, 1, Icms.vBCICMSSTDest,
                     "BC do ICMS ST da UF de destino");
  Gerador.GravaCampo(ctDecimal2, "L116", "vICMSSTDest", 1, 15, 1, Icms.vICMSSTDest,
                     "Valor do ICMS Substituição Tributaria da UF de Destino");
  Gerador.GravaGrupo("/ICMSInter");
}

void TNFeW::GravaICMSCons(size_t Item) {
  const TICMSCons& Icms = NFe.det.PegaItem(Item).prod.comb.ICMSCons;
  const Currency Zero;
  if (!(Icms.vBCICMSSTCons > Zero || Icms.vICMSSTCons > Zero || !Vazio(Icms.UFCons))) return;
  Gerador.GravaGrupo("ICMSCons", "L117");
  Gerador.GravaCampo(ctDecimal2, "L118", "vBCICMSSTCons", 1, 15, 1, Icms.vBCICMSSTCons,
                     "Valor do ICMS ST da UF de consumo");
  Gerador.GravaCampo(ctDecimal2, "L119", "vICMSSTCons", 1, 15, 1, Icms.vICMSSTCons,
                     "Valor do ICMS Substituição Tributaria da UF de Consumo");
  Gerador.GravaCampo(ctTexto, "L120", "UFCons", 2, 2, 1, Icms.UFCons, "Sigla da UF de consumo");
  if (!VerificaSiglaUf(Icms.UFCons)) Gerador.RegistraAlerta("L120", "UFcons", "", ConteudoInvalido);
  Gerador.GravaGrupo("/ICMSCons");
}

// ICMS group.

namespace {

enum class TFormaIcms : uint8_t { Texto, Taxa, Decimal2, Decimal4 };

// One row per ICMS tag: its identifier, form, size and description, and the
// value it is written from.
struct TCampoIcmsDef {
  std::string_view Tag;
  std::string_view Id;
  TFormaIcms Forma;
  int16_t Minimo, Maximo;
  std::string_view Descricao;
  TValorXml (*Valor)(const TICMS&);
};

#define KV_ICMS(Campo) [](const TICMS& I) -> TValorXml { return I.Campo; }
#define KV_ICMS_TEXTO(Campo, Converte) \
  [](const TICMS& I) -> TValorXml { return TextoDoCodigo<Converte>(I.Campo); }

constexpr std::string_view ValorIcms = "Valor do ICMS";

constexpr TCampoIcmsDef CamposIcms[] = {
    {"orig", "N11", TFormaIcms::Texto, 1, 1, "Origem da mercadoria",
     KV_ICMS_TEXTO(orig, ConverteOrigemMercadoriaEmTexto)},
    {"CST", "N12", TFormaIcms::Texto, 2, 2, "Código da situação tributária",
     KV_ICMS_TEXTO(CST, ConverteCstIcmsEmTexto)},
    {"CSOSN", "N12a", TFormaIcms::Texto, 3, 3, "Código de Situação da Operação – Simples Nacional",
     KV_ICMS_TEXTO(CSOSN, ConverteCsosnEmTexto)},
    {"modBC", "N13", TFormaIcms::Texto, 1, 1, "Modalidade de determinação da BC do ICMS",
     KV_ICMS_TEXTO(modBC, ConverteModBcEmTexto)},
    {"pRedBC", "N14", TFormaIcms::Taxa, 0, 0, "Percentual da Redução de BC", KV_ICMS(pRedBC)},
    {"vBC", "N15", TFormaIcms::Decimal2, 1, 15, "Valor da BC do ICMS", KV_ICMS(vBC)},
    {"pICMS", "N16", TFormaIcms::Taxa, 0, 0, "Alíquota do imposto", KV_ICMS(pICMS)},
    {"vICMSOp", "N16a", TFormaIcms::Decimal2, 1, 15, ValorIcms, KV_ICMS(vICMSOp)},
    {"pDif", "N16b", TFormaIcms::Taxa, 0, 0, "Percentual do diferimento", KV_ICMS(pDif)},
    {"vICMSDif", "N16c", TFormaIcms::Decimal2, 1, 15, ValorIcms, KV_ICMS(vICMSDif)},
    {"vICMS", "N17", TFormaIcms::Decimal2, 1, 15, ValorIcms, KV_ICMS(vICMS)},
    {"vBCFCP", "N17a", TFormaIcms::Decimal2, 1, 15, "Valor da Base de Cálculo do FCP",
     KV_ICMS(vBCFCP)},
    {"pFCP", "N17b", TFormaIcms::Taxa, 0, 0,
     "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", KV_ICMS(pFCP)},
    {"vFCP", "N17c", TFormaIcms::Decimal2, 1, 15,
     "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", KV_ICMS(vFCP)},
    {"pFCPDif", "N17d", TFormaIcms::Taxa, 0, 0,
     "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)",
     KV_ICMS(pFCPDif)},
    {"vFCPDif", "N17e", TFormaIcms::Decimal2, 1, 15,
     "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido", KV_ICMS(vFCPDif)},
    {"vFCPEfet", "N17f", TFormaIcms::Decimal2, 1, 15,
     "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", KV_ICMS(vFCPEfet)},
    {"modBCST", "N18", TFormaIcms::Texto, 1, 1, "Modalidade de determinação da BC do ICMS ST",
     KV_ICMS_TEXTO(modBCST, ConverteModBcStEmTexto)},
    {"pMVAST", "N19", TFormaIcms::Taxa, 0, 0,
     "Percentual da margem de valor Adicionado do ICMS ST", KV_ICMS(pMVAST)},
    {"pRedBCST", "N20", TFormaIcms::Taxa, 0, 0, "Percentual da Redução de BC do ICMS ST",
     KV_ICMS(pRedBCST)},
    {"vBCST", "N21", TFormaIcms::Decimal2, 1, 15, "Valor da BC do ICMS ST", KV_ICMS(vBCST)},
    {"pICMSST", "N22", TFormaIcms::Taxa, 0, 0, "Alíquota do imposto do ICMS ST",
     KV_ICMS(pICMSST)},
    {"vICMSST", "N23", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS Substituição Tributaria",
     KV_ICMS(vICMSST)},
    {"vBCFCPST", "N23a", TFormaIcms::Decimal2, 1, 15,
     "Valor da Base de Cálculo do FCP por Substituição Tributária", KV_ICMS(vBCFCPST)},
    {"pFCPST", "N23b", TFormaIcms::Taxa, 0, 0,
     "Percentual do FCP retido por Substituição Tributária", KV_ICMS(pFCPST)},
    {"vFCPST", "N23d", TFormaIcms::Decimal2, 1, 15,
     "Valor do FCP retido por Substituição Tributária", KV_ICMS(vFCPST)},
    {"UFST", "N24", TFormaIcms::Texto, 2, 2, "UF para qual é devido o ICMS ST", KV_ICMS(UFST)},
    {"pBCOp", "N25", TFormaIcms::Taxa, 0, 0, "Percentual da BC operação própria",
     KV_ICMS(pBCOp)},
    {"vBCSTRet", "N26", TFormaIcms::Decimal2, 1, 15, "Valor da BC do ICMS ST Retido",
     KV_ICMS(vBCSTRet)},
    {"pST", "N26a", TFormaIcms::Taxa, 0, 0, "Alíquota suportada pelo Consumidor Final",
     KV_ICMS(pST)},
    {"vICMSSubstituto", "N26b", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS Substituto",
     KV_ICMS(vICMSSubstituto)},
    {"vICMSSTRet", "N27", TFormaIcms::Decimal2, 1, 15,
     "Valor do ICMS Substituição Tributaria Retido", KV_ICMS(vICMSSTRet)},
    {"vBCFCPSTRet", "N27a", TFormaIcms::Decimal2, 1, 15,
     "Valor da Base de Cálculo do FCP por Substituição Tributária", KV_ICMS(vBCFCPSTRet)},
    {"pFCPSTRet", "N27b", TFormaIcms::Taxa, 0, 0,
     "Percentual do FCP retido anteriormente por Substituição Tributária", KV_ICMS(pFCPSTRet)},
    {"vFCPSTRet", "N27d", TFormaIcms::Decimal2, 1, 15,
     "Valor do FCP retido por Substituição Tributária", KV_ICMS(vFCPSTRet)},
    {"vICMSDeson", "N27a", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS Desoneração",
     KV_ICMS(vICMSDeson)},
    {"motDesICMS", "N28", TFormaIcms::Texto, 1, 2, "Motivo da desoneração do ICMS",
     KV_ICMS_TEXTO(motDesICMS, ConverteMotDesIcmsEmTexto)},
    {"pCredSN", "N29", TFormaIcms::Taxa, 0, 0,
     "Alíquota aplicável de cálculo do crédito (Simples Nacional).", KV_ICMS(pCredSN)},
    {"vCredICMSSN", "N30", TFormaIcms::Decimal2, 1, 15,
     "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples "
     "Nacional)",
     KV_ICMS(vCredICMSSN)},
    {"vBCSTDest", "N31", TFormaIcms::Decimal2, 1, 15, "BC do ICMS ST da UF de destino",
     KV_ICMS(vBCSTDest)},
    {"vICMSSTDest", "N32", TFormaIcms::Decimal2, 1, 15, "BC do ICMS ST da UF de destino",
     KV_ICMS(vICMSSTDest)},
    {"vICMSSTDeson", "N33a", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS- ST desonerado",
     KV_ICMS(vICMSSTDeson)},
    {"motDesICMSST", "N33b", TFormaIcms::Texto, 1, 2, "Motivo da desoneração do ICMS- ST",
     KV_ICMS_TEXTO(motDesICMSST, ConverteMotDesIcmsEmTexto)},
    {"pRedBCEfet", "N34", TFormaIcms::Taxa, 0, 0,
     "Percentual de redução da base de cálculo efetiva", KV_ICMS(pRedBCEfet)},
    {"vBCEfet", "N35", TFormaIcms::Decimal2, 1, 15, "Valor da base de cálculo efetiva",
     KV_ICMS(vBCEfet)},
    {"pICMSEfet", "N36", TFormaIcms::Taxa, 0, 0, "Alíquota do ICMS efetiva", KV_ICMS(pICMSEfet)},
    {"vICMSEfet", "N37", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS efetivo",
     KV_ICMS(vICMSEfet)},
    {"qBCMono", "N15", TFormaIcms::Decimal4, 1, 15, "Quantidade tributada", KV_ICMS(qBCMono)},
    {"adRemICMS", "N15", TFormaIcms::Decimal4, 1, 5, "Alíquota ad rem do imposto",
     KV_ICMS(adRemICMS)},
    {"vICMSMono", "N17", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS próprio",
     KV_ICMS(vICMSMono)},
    {"qBCMonoReten", "N15", TFormaIcms::Decimal4, 1, 15, "Quantidade tributada sujeita a retenção",
     KV_ICMS(qBCMonoReten)},
    {"adRemICMSReten", "N15", TFormaIcms::Decimal4, 1, 5,
     "Alíquota ad rem do imposto com retenção", KV_ICMS(adRemICMSReten)},
    {"vICMSMonoReten", "N17", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS com retenção",
     KV_ICMS(vICMSMonoReten)},
    {"pRedAdRem", "N17", TFormaIcms::Decimal2, 1, 5,
     "Percentual de redução do valor da alíquota adrem do ICMS", KV_ICMS(pRedAdRem)},
    {"motRedAdRem", "N33b", TFormaIcms::Texto, 1, 1, "Motivo da redução do adrem",
     KV_ICMS_TEXTO(motRedAdRem, ConverteMotRedAdRemEmTexto)},
    {"vICMSMonoOp", "N17", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS da operação",
     KV_ICMS(vICMSMonoOp)},
    {"vICMSMonoDif", "N17", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS diferido",
     KV_ICMS(vICMSMonoDif)},
    {"qBCMonoRet", "N15", TFormaIcms::Decimal4, 1, 15, "Quantidade tributada retida anteriormente",
     KV_ICMS(qBCMonoRet)},
    {"adRemICMSRet", "N15", TFormaIcms::Decimal4, 1, 5,
     "Alíquota ad rem do imposto retido anteriormente", KV_ICMS(adRemICMSRet)},
    {"vICMSMonoRet", "N17", TFormaIcms::Decimal2, 1, 15, "Valor do ICMS retido anteriormente",
     KV_ICMS(vICMSMonoRet)},
};

#undef KV_ICMS
#undef KV_ICMS_TEXTO

constexpr const TCampoIcmsDef& CampoIcmsDef(std::string_view Tag) {
  for (const TCampoIcmsDef& Campo : CamposIcms)
    if (Campo.Tag == Tag) return Campo;
  assert(false && "ICMS tag missing from CamposIcms");
  return CamposIcms[0];
}

bool Forca(TForcarGeracaoTag Opcao, TdfTipoAmbiente Ambiente) {
  switch (Opcao) {
    case fgtSempre: return true;
    case fgtSomenteProducao: return Ambiente == taProducao;
    case fgtSomenteHomologacao: return Ambiente == taHomologacao;
    case fgtNunca: return false;
  }
  return false;
}

// The type code and sizes a field is written with.
struct TFormatoCampo {
  TTipoCampoXml Tipo;
  int16_t Minimo, Maximo;
};

// Rates have four decimals from layout 3.10, two before.
constexpr TFormatoCampo FormatoTaxa(bool Layout310) {
  return {Layout310 ? ctDecimal4 : ctDecimal2, 1, static_cast<int16_t>(Layout310 ? 7 : 5)};
}

constexpr TFormatoCampo FormatoIcms(const TCampoIcmsDef& Campo, bool Layout310) {
  switch (Campo.Forma) {
    case TFormaIcms::Texto: return {ctTexto, Campo.Minimo, Campo.Maximo};
    case TFormaIcms::Taxa: return FormatoTaxa(Layout310);
    case TFormaIcms::Decimal2: return {ctDecimal2, Campo.Minimo, Campo.Maximo};
    case TFormaIcms::Decimal4: return {ctDecimal4, Campo.Minimo, Campo.Maximo};
  }
  return {ctTexto, Campo.Minimo, Campo.Maximo};
}

constexpr TCampoXml CampoXmlIcms(const TCampoIcmsDef& Campo, int16_t Ocorrencia) {
  const TFormatoCampo Formato = FormatoIcms(Campo, true);
  return TCampoXml(Formato.Tipo, Campo.Id, Campo.Tag, Formato.Minimo, Formato.Maximo, Ocorrencia,
                   Campo.Descricao);
}

template <size_t... Indices>
constexpr std::array<TCampoXml, sizeof...(Indices)> CamposXmlIcms(
    int16_t Ocorrencia, std::index_sequence<Indices...>) {
  return {CampoXmlIcms(CamposIcms[Indices], Ocorrencia)...};
}

// The rows as prepared fields of the layouts from 3.10, required and optional.
constexpr auto CamposIcmsObrigatorios =
    CamposXmlIcms(1, std::make_index_sequence<std::size(CamposIcms)>());
constexpr auto CamposIcmsOpcionais =
    CamposXmlIcms(0, std::make_index_sequence<std::size(CamposIcms)>());

}  // namespace

// An ICMS tag of CampoIcms, its row of CamposIcms found as the code is
// compiled.
struct TTagIcms {
  template <size_t N>
  consteval TTagIcms(const char (&Tag)[N])
      : Indice(static_cast<size_t>(&CampoIcmsDef(Tag) - CamposIcms)) {}
  size_t Indice;
};

bool TNFeW::ForcaTagRejeicao938() const {
  return Forca(Opcoes.ForcarGerarTagRejeicao938, NFe.ide.tpAmb);
}

bool TNFeW::ForcaTagRejeicao906() const {
  return NFe.ide.indFinal == cfConsumidorFinal &&
         Forca(Opcoes.ForcarGerarTagRejeicao906, NFe.ide.tpAmb);
}

void TNFeW::GravaTaxa(std::string_view Id, std::string_view Tag, const TValorXml& Valor,
                      std::string_view Descricao, int16_t Ocorrencia) {
  const TFormatoCampo Formato = FormatoTaxa(FLayout310);
  Gerador.GravaCampo(Formato.Tipo, Id, Tag, Formato.Minimo, Formato.Maximo, Ocorrencia, Valor,
                     Descricao);
}

// A row as it stands is written as its prepared field.
void TNFeW::CampoIcms(const TICMS& Icms, TTagIcms Tag, int16_t Ocorrencia, std::string_view Id,
                      std::string_view Descricao) {
  const TCampoIcmsDef& Campo = CamposIcms[Tag.Indice];
  const TValorXml Valor = Campo.Valor(Icms);
  if (Id.empty() && Descricao.empty() && (Ocorrencia == 0 || Ocorrencia == 1) &&
      (FLayout310 || Campo.Forma != TFormaIcms::Taxa))
    return Gerador.GravaCampo(
        (Ocorrencia == 1 ? CamposIcmsObrigatorios : CamposIcmsOpcionais)[Tag.Indice], Valor);
  const TFormatoCampo Formato = FormatoIcms(Campo, FLayout310);
  Gerador.GravaCampo(Formato.Tipo, Id.empty() ? Campo.Id : Id, Campo.Tag, Formato.Minimo,
                     Formato.Maximo, Ocorrencia, Valor,
                     Descricao.empty() ? Campo.Descricao : Descricao);
}

namespace GruposIcms {
constexpr TGrupoXml ICMS00("ICMS00"), ICMS10("ICMS10"), ICMS20("ICMS20"), ICMS30("ICMS30"),
    ICMS40("ICMS40"), ICMS51("ICMS51"), ICMS60("ICMS60"), ICMS70("ICMS70"), ICMS80("ICMS80"),
    ICMS81("ICMS81"), ICMS90("ICMS90"), ICMSPart("ICMSPart"), ICMSST("ICMSST"),
    ICMS02("ICMS02"), ICMS15("ICMS15"), ICMS53("ICMS53"), ICMS61("ICMS61"), ICMS("ICMS");
}  // namespace GruposIcms

const TGrupoXml& TNFeW::GrupoIcms(TdfCSTICMS CST) const {
  using namespace GruposIcms;
  switch (CST) {
    case ci00: return ICMS00;
    case ci10: return ICMS10;
    case ci20: return ICMS20;
    case ci30: return ICMS30;
    case ci40:
    case ci41:
    case ci50: return ICMS40;
    case ci51: return ICMS51;
    case ci60: return ICMS60;
    case ci70: return ICMS70;
    case ci80: return ICMS80;
    case ci81: return ICMS81;
    case ci90: return ICMS90;
    case ciPart10:
    case ciPart90: return ICMSPart;
    case ciRep41: return ICMSST;
    case ciRep60: return NFe.infNFe.VersaoEfetiva() < 4.00 ? ICMS60 : ICMSST;
    case ci02: return ICMS02;
    case ci15: return ICMS15;
    case ci53: return ICMS53;
    case ci61: return ICMS61;
    case ci45:
    case ci91:
    case ciSN:
    case ciVazio: return ICMS;
  }
  return ICMS;
}

namespace {

std::string GrupoIcmsSn(TdfCSOSN CSOSN) { return "ICMSSN" + ObtemGrupoIcmsSn(CSOSN); }
std::string IdGrupoIcmsSn(TdfCSOSN CSOSN) { return "N" + ObtemIdGrupoIcmsSn(CSOSN); }
std::string IdGrupoIcms(TdfCSTICMS CST) { return "N" + ObtemIdGrupoIcms(CST); }

}  // namespace

void TNFeW::GravaICMS(size_t Item) {
  const TICMS& Icms = NFe.det.PegaItem(Item).imposto.ICMS;
  Gerador.GravaGrupo(GruposItem::ICMS, "N01");
  const bool Monofasico = Icms.CST == ci02 || Icms.CST == ci15 || Icms.CST == ci53 ||
                          Icms.CST == ci61;
  if (!Monofasico && NFe.emit.CRT == rtSimplesNacional) {
    const std::string& Grupo = TextoDoCodigo<GrupoIcmsSn>(Icms.CSOSN);
    Gerador.GravaGrupo(Grupo, TextoDoCodigo<IdGrupoIcmsSn>(Icms.CSOSN));
    CampoIcms(Icms, "orig");
    CampoIcms(Icms, "CSOSN");
    GravaIcmsSimples(Icms);
    Gerador.GravaGrupo("/" + Grupo);
  } else {
    const TGrupoXml& Grupo = GrupoIcms(Icms.CST);
    Gerador.GravaGrupo(Grupo, TextoDoCodigo<IdGrupoIcms>(Icms.CST));
    CampoIcms(Icms, "orig");
    CampoIcms(Icms, "CST");
    if (Monofasico)
      GravaIcmsMonofasico(Icms);
    else
      GravaIcmsNormal(Icms);
    Gerador.FechaGrupo(Grupo);
  }
  Gerador.FechaGrupo(GruposItem::ICMS);
}

void TNFeW::BlocoIcmsST(const TICMS& Icms, bool MargemCurta) {
  CampoIcms(Icms, "modBCST");
  if (MargemCurta)
    Gerador.GravaCampo(ctDecimal2, "N19", "pMVAST", 1, 5, 0, Icms.pMVAST,
                       CampoIcmsDef("pMVAST").Descricao);
  else
    CampoIcms(Icms, "pMVAST", 0);
  CampoIcms(Icms, "pRedBCST", 0);
  CampoIcms(Icms, "vBCST");
  CampoIcms(Icms, "pICMSST");
  CampoIcms(Icms, "vICMSST");
}

// IdsST: the identifiers of the ST block's FCP (ICMS70).
void TNFeW::BlocoIcmsFCP(const TICMS& Icms, int16_t Ocorrencia, bool IdsST) {
  if (NFe.infNFe.VersaoEfetiva() < 4.00 || !AlgumPositivo({Icms.vBCFCP, Icms.pFCP, Icms.vFCP}))
    return;
  CampoIcms(Icms, "vBCFCP", Ocorrencia, IdsST ? "N23a" : "");
  CampoIcms(Icms, "pFCP", Ocorrencia, IdsST ? "N23b" : "");
  CampoIcms(Icms, "vFCP", Ocorrencia, IdsST ? "N23d" : "");
}

void TNFeW::BlocoIcmsFCPST(const TICMS& Icms, int16_t Ocorrencia) {
  if (NFe.infNFe.VersaoEfetiva() < 4.00 ||
      !AlgumPositivo({Icms.vBCFCPST, Icms.pFCPST, Icms.vFCPST}))
    return;
  CampoIcms(Icms, "vBCFCPST", Ocorrencia);
  CampoIcms(Icms, "pFCPST", Ocorrencia);
  CampoIcms(Icms, "vFCPST", Ocorrencia);
}

void TNFeW::BlocoIcmsDeson(const TICMS& Icms) {
  if (!AlgumPositivo({Icms.vICMSDeson})) return;
  CampoIcms(Icms, "vICMSDeson");
  CampoIcms(Icms, "motDesICMS");
}

void TNFeW::BlocoIcmsSTDeson(const TICMS& Icms) {
  if (NFe.infNFe.VersaoEfetiva() < 4.00 || !AlgumPositivo({Icms.vICMSSTDeson})) return;
  CampoIcms(Icms, "vICMSSTDeson");
  CampoIcms(Icms, "motDesICMSST");
}

void TNFeW::BlocoIcmsRetido(const TICMS& Icms, std::string_view IdPST) {
  const bool Forcar = ForcaTagRejeicao938();
  if (!Forcar &&
      !AlgumPositivo({Icms.vBCSTRet, Icms.pST, Icms.vICMSSubstituto, Icms.vICMSSTRet}))
    return;
  CampoIcms(Icms, "vBCSTRet");
  if (NFe.infNFe.VersaoEfetiva() >= 4.00) {
    CampoIcms(Icms, "pST", 1, IdPST);
    CampoIcms(Icms, "vICMSSubstituto", Forcar ? 1 : 0);
  }
  CampoIcms(Icms, "vICMSSTRet");
}

// IdsRepasse: the identifiers and descriptions of the repass group.
void TNFeW::BlocoIcmsFCPSTRet(const TICMS& Icms, int16_t Ocorrencia, bool IdsRepasse) {
  if (!AlgumPositivo({Icms.vBCFCPSTRet, Icms.pFCPSTRet, Icms.vFCPSTRet})) return;
  if (!IdsRepasse) {
    CampoIcms(Icms, "vBCFCPSTRet", Ocorrencia);
    CampoIcms(Icms, "pFCPSTRet", Ocorrencia);
    CampoIcms(Icms, "vFCPSTRet", Ocorrencia);
    return;
  }
  CampoIcms(Icms, "vBCFCPSTRet", Ocorrencia, "N27a", "Valor da Base de Cálculo do FCP");
  CampoIcms(Icms, "pFCPSTRet", Ocorrencia, "N27b",
            "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
  CampoIcms(Icms, "vFCPSTRet", Ocorrencia, "N27c",
            "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
}

void TNFeW::BlocoIcmsEfet(const TICMS& Icms) {
  if (!ForcaTagRejeicao906() &&
      !AlgumPositivo({Icms.pRedBCEfet, Icms.vBCEfet, Icms.pICMSEfet, Icms.vICMSEfet}))
    return;
  CampoIcms(Icms, "pRedBCEfet");
  CampoIcms(Icms, "vBCEfet");
  CampoIcms(Icms, "pICMSEfet");
  CampoIcms(Icms, "vICMSEfet");
}

void TNFeW::GravaIcmsNormal(const TICMS& Icms) {
  const double Versao = NFe.infNFe.VersaoEfetiva();
  const auto Proprio = [&](bool ComReducao) {
    CampoIcms(Icms, "modBC");
    if (ComReducao) CampoIcms(Icms, "pRedBC");
    CampoIcms(Icms, "vBC");
    CampoIcms(Icms, "pICMS");
    CampoIcms(Icms, "vICMS");
  };
  // ICMS90 and the sharing group of CST 90: every part only when filled.
  const auto Outros = [&] {
    if (AlgumPositivo({Icms.vBC, Icms.vICMS})) {
      CampoIcms(Icms, "modBC");
      CampoIcms(Icms, "vBC");
      CampoIcms(Icms, "pRedBC", 0);
      CampoIcms(Icms, "pICMS");
      CampoIcms(Icms, "vICMS");
    }
  };
  const auto Partilha = [&] {
    if (Utf8::Apara(Icms.UFST).empty() && Icms.pBCOp == Currency()) return;
    CampoIcms(Icms, "pBCOp");
    CampoIcms(Icms, "UFST");
  };
  switch (Icms.CST) {
    case ci00:
      Proprio(false);
      if (Versao >= 4.00 && AlgumPositivo({Icms.pFCP, Icms.vFCP})) {
        CampoIcms(Icms, "pFCP");
        CampoIcms(Icms, "vFCP");
      }
      break;
    case ci10:
      Proprio(false);
      BlocoIcmsFCP(Icms);
      BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      BlocoIcmsSTDeson(Icms);
      break;
    case ciPart10:
      CampoIcms(Icms, "modBC");
      CampoIcms(Icms, "vBC");
      Gerador.GravaCampo(ctDecimal2, "N14", "pRedBC", 1, 5, 0, Icms.pRedBC,
                         CampoIcmsDef("pRedBC").Descricao);
      CampoIcms(Icms, "pICMS");
      CampoIcms(Icms, "vICMS");
      BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      Partilha();
      break;
    case ci20:
      Proprio(true);
      BlocoIcmsFCP(Icms);
      if (Versao >= 3.10) BlocoIcmsDeson(Icms);
      break;
    case ci30:
      BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      if (Versao >= 3.10) BlocoIcmsDeson(Icms);
      break;
    case ci40:
    case ci41:
    case ci50:
      if (Versao < 3.10) {
        CampoIcms(Icms, "vICMS", 0);
        if (AlgumPositivo({Icms.vICMS}))
          Gerador.GravaCampo(ctTexto, "N28", "motDesICMS", 1, 1, 0,
                             ConverteMotDesIcmsEmTexto(Icms.motDesICMS),
                             CampoIcmsDef("motDesICMS").Descricao);
      } else if (AlgumPositivo({Icms.vICMSDeson})) {
        CampoIcms(Icms, "vICMSDeson", 1, "N13a");
        CampoIcms(Icms, "motDesICMS", 1, "N13b");
      }
      break;
    case ci51:
      if (Icms.modBC != bcVazio) CampoIcms(Icms, "modBC");
      CampoIcms(Icms, "pRedBC");
      CampoIcms(Icms, "vBC");
      CampoIcms(Icms, "pICMS");
      CampoIcms(Icms, "vICMSOp");
      CampoIcms(Icms, "pDif");
      CampoIcms(Icms, "vICMSDif");
      CampoIcms(Icms, "vICMS");
      BlocoIcmsFCP(Icms);
      if (Versao >= 4.00 && AlgumPositivo({Icms.pFCPDif, Icms.vFCPDif, Icms.vFCPEfet})) {
        CampoIcms(Icms, "pFCPDif");
        CampoIcms(Icms, "vFCPDif");
        CampoIcms(Icms, "vFCPEfet", 0);
      }
      break;
    case ci60:
      if (Versao < 2.00) {
        CampoIcms(Icms, "vBCST");
        CampoIcms(Icms, "vICMSST");
        break;
      }
      BlocoIcmsRetido(Icms, "");
      if (Versao >= 4.00) {
        BlocoIcmsFCPSTRet(Icms, 1, false);
        BlocoIcmsEfet(Icms);
      }
      break;
    case ci70:
      Proprio(true);
      BlocoIcmsFCP(Icms, 1, true);
      BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      if (Versao >= 3.00) BlocoIcmsDeson(Icms);
      BlocoIcmsSTDeson(Icms);
      break;
    case ci90:
      Outros();
      BlocoIcmsFCP(Icms, 0);
      if (AlgumPositivo({Icms.vBCST, Icms.vICMSST})) BlocoIcmsST(Icms, true);
      BlocoIcmsFCPST(Icms, 0);
      if (Versao >= 3.10) BlocoIcmsDeson(Icms);
      BlocoIcmsSTDeson(Icms);
      break;
    case ciPart90:
      Outros();
      if (AlgumPositivo({Icms.vBCST, Icms.vICMSST})) BlocoIcmsST(Icms, true);
      BlocoIcmsFCPST(Icms, 0);
      Partilha();
      break;
    case ciRep41:
    case ciRep60: {
      CampoIcms(Icms, "vBCSTRet", 1, "", "BC do ICMS ST retido");
      if (Versao >= 4.00) {
        const int16_t Ocorrencia = ForcaTagRejeicao938() ? 1 : 0;
        CampoIcms(Icms, "pST", Ocorrencia);
        CampoIcms(Icms, "vICMSSubstituto", Ocorrencia);
      }
      CampoIcms(Icms, "vICMSSTRet");
      BlocoIcmsFCPSTRet(Icms, 0, true);
      CampoIcms(Icms, "vBCSTDest");
      CampoIcms(Icms, "vICMSSTDest");
      BlocoIcmsEfet(Icms);
      break;
    }
    case ci80:
    case ci81:
    case ci45:
    case ci91:
    case ciSN:
    case ciVazio:
    case ci02:
    case ci15:
    case ci53:
    case ci61: break;
  }
}

void TNFeW::GravaIcmsSimples(const TICMS& Icms) {
  const auto Credito = [&] {
    CampoIcms(Icms, "pCredSN");
    CampoIcms(Icms, "vCredICMSSN");
  };
  switch (Icms.CSOSN) {
    case cs101: Credito(); break;
    case cs201:
      BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      Credito();
      break;
    case cs202:
    case cs203:
      BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      break;
    case cs500:
      BlocoIcmsRetido(Icms, "N26.1");
      if (NFe.infNFe.VersaoEfetiva() >= 4.00) {
        BlocoIcmsFCPSTRet(Icms, 1, false);
        BlocoIcmsEfet(Icms);
      }
      break;
    case cs900:
      if (AlgumPositivo({Icms.vBC, Icms.vICMS})) {
        CampoIcms(Icms, "modBC");
        CampoIcms(Icms, "vBC");
        CampoIcms(Icms, "pRedBC", 0);
        CampoIcms(Icms, "pICMS");
        CampoIcms(Icms, "vICMS");
      }
      if (AlgumPositivo({Icms.vBCST, Icms.vICMSST})) BlocoIcmsST(Icms);
      BlocoIcmsFCPST(Icms);
      if (AlgumPositivo({Icms.pCredSN})) Credito();
      break;
    case cs102:
    case cs103:
    case cs300:
    case cs400:
    case csVazio: break;
  }
}

void TNFeW::GravaIcmsMonofasico(const TICMS& Icms) {
  switch (Icms.CST) {
    case ci02:
      CampoIcms(Icms, "qBCMono", 0);
      CampoIcms(Icms, "adRemICMS");
      CampoIcms(Icms, "vICMSMono");
      break;
    case ci15:
      CampoIcms(Icms, "qBCMono", 0);
      CampoIcms(Icms, "adRemICMS");
      CampoIcms(Icms, "vICMSMono");
      CampoIcms(Icms, "qBCMonoReten", 0);
      CampoIcms(Icms, "adRemICMSReten");
      CampoIcms(Icms, "vICMSMonoReten");
      if (Icms.pRedAdRem != Currency()) {
        CampoIcms(Icms, "pRedAdRem");
        CampoIcms(Icms, "motRedAdRem");
      }
      break;
    case ci53:
      CampoIcms(Icms, "qBCMono", 0);
      CampoIcms(Icms, "adRemICMS", 0);
      CampoIcms(Icms, "vICMSMonoOp", 0);
      Gerador.GravaCampo(ctDecimal4, "N17", "pDif", 1, 15, 0, Icms.pDif,
                         CampoIcmsDef("pDif").Descricao);
      CampoIcms(Icms, "vICMSMonoDif", 0);
      CampoIcms(Icms, "vICMSMono", 0);
      break;
    default:
      CampoIcms(Icms, "qBCMonoRet", 0);
      CampoIcms(Icms, "adRemICMSRet");
      CampoIcms(Icms, "vICMSMonoRet");
      break;
  }
}

// Item taxes other than ICMS, returned goods and item observations.

namespace {

bool IpiTributado(TdfCSTIPI CST) {
  return CST == ipi00 || CST == ipi49 || CST == ipi50 || CST == ipi99;
}

}  // namespace

// The PIS and COFINS groups differ only by their names, identifiers and
// descriptions.
struct TNomesContribuicao {
  TGrupoXml Grupo;
  std::string_view IdGrupo;
  TGrupoXml Aliq;
  std::string_view IdAliq;
  TGrupoXml Qtde;
  std::string_view IdQtde;
  TGrupoXml NT;
  std::string_view IdNT;
  TGrupoXml Outr;
  std::string_view IdOutr;
  std::string_view IdCST, IdvBC, Aliquota, IdAliquota, DescAliquota, IdqBCProd, IdvAliqProd,
      Valor, IdValor, DescValor, AlertaConjunto;
  TGrupoXml GrupoST;
  std::string_view IdGrupoST, IdvBCST, IdAliquotaST, IdqBCProdST, IdvAliqProdST,
      IdValorST, IndSoma, IdIndSoma, DescIndSoma, DescGrupoST;
};

// The values of a PIS or COFINS group, and of their ST groups; the CST is a
// text, which the ST groups leave out.
struct TValoresContribuicao {
  TValorXml CST;
  Currency vBC, Aliquota, Valor, qBCProd, vAliqProd;
  std::string IndSoma;
};

namespace {

constexpr TNomesContribuicao NomesPIS{
    TGrupoXml("PIS"), "Q01", TGrupoXml("PISAliq"), "Q02", TGrupoXml("PISQtde"), "Q03",
    TGrupoXml("PISNT"), "Q04", TGrupoXml("PISOutr"), "Q05",
    "Q06", "Q07", "pPIS", "Q08", "Alíquota do PIS (em percentual)", "Q10", "Q11", "vPIS", "Q09",
    "Valor do PIS",
    "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
    "<vAliqProd>",
    TGrupoXml("PISST"), "R01", "R02", "R03", "R04", "R05", "R06", "indSomaPISST", "R07",
    "Indica se o valor do PIS ST compõe o valor total da NF-e", "Grupo PIS outras operações"};

constexpr TNomesContribuicao NomesCOFINS{
    TGrupoXml("COFINS"), "S01", TGrupoXml("COFINSAliq"), "S02", TGrupoXml("COFINSQtde"), "S03",
    TGrupoXml("COFINSNT"), "S04", TGrupoXml("COFINSOutr"), "S05",
    "S06", "S07", "pCOFINS", "S08", "Alíquota da COFINS (em percentual)", "S09", "S10",
    "vCOFINS", "S11", "Valor do COFINS",
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
    "<vAliqProd>",
    TGrupoXml("COFINSST"), "T01", "T02", "T03", "T04", "T05", "T06", "indSomaCOFINSST", "T07",
    "Indica se o valor da COFINS ST compõe o valor total da NF-e",
    "Grupo de COFINS Substituição Tributária"};

}  // namespace

void TNFeW::GravaIPI(size_t Item) {
  if (NFe.ide.mod != 55) return;
  TIPI& Ipi = NFe.det.PegaItem(Item).imposto.IPI;
  const bool Tributado = IpiTributado(Ipi.CST);
  if (!Tributado && !Opcoes.GerarTagIPIparaNaoTributado()) return;
  const Currency Zero;
  if (Ipi.cEnq.empty() && Ipi.CST == ipi00 && Ipi.vBC == Zero && Ipi.qUnid == Zero &&
      Ipi.vUnid == Zero && Ipi.pIPI == Zero && Ipi.vIPI == Zero)
    return;
  Gerador.GravaGrupo(GruposItem::IPI, "O01");
  if (NFe.infNFe.VersaoEfetiva() < 4.00)
    Gerador.GravaCampo(ctTexto, "O02", "clEnq", 1, 5, 0, Ipi.clEnq,
                       "Classe de enquadramento do IPI para Cigarros e Bebidas");
  Gerador.GravaCampo(ctTexto, "O03", "CNPJProd", 14, 14, 0, Ipi.CNPJProd,
                     "CNPJ do produtor da mercadoria, quando diferente do emitente");
  Gerador.GravaCampo(ctTexto, "O04", "cSelo", 1, 60, 0, Ipi.cSelo, "Código do selo");
  Gerador.GravaCampo(ctInteiro, "O05", "qSelo", 1, 12, 0, Ipi.qSelo,
                     "Quantidade de selo de controle");
  if (Ipi.cEnq.empty()) Ipi.cEnq = "999";
  Gerador.GravaCampo(ctTexto, "O06", "cEnq", 3, 3, 1, Ipi.cEnq,
                     "Código de Enquadramento Legal do IPI");
  const std::string& CST = TextoDoCodigo<ConverteCstIpiEmTexto>(Ipi.CST);
  constexpr std::string_view DescricaoCST = "Código da situação tributária";
  if (!Tributado) {
    Gerador.GravaGrupo(GruposItem::IPINT, "O08");
    Gerador.GravaCampo(ctTexto, "O09", "CST", 2, 2, 1, CST, DescricaoCST);
    Gerador.FechaGrupo(GruposItem::IPINT);
  } else {
    const bool PorAliquota = Ipi.vBC + Ipi.pIPI > Zero;
    const bool PorUnidade = Ipi.qUnid + Ipi.vUnid > Zero;
    if (PorAliquota && PorUnidade)
      Gerador.RegistraAlerta("O07", "IPITrib", "IPI Tributável",
                             "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as "
                             "TAG <qUnid> e <vUnid>");
    Gerador.GravaGrupo(GruposItem::IPITrib, "O07");
    Gerador.GravaCampo(ctTexto, "O09", "CST", 2, 2, 1, CST, DescricaoCST);
    if (PorUnidade) {
      Gerador.GravaCampo(ctDecimal4, "O11", "qUnid", 1, 16, 1, Ipi.qUnid,
                         "Quantidade total na unidade padrão para tributação (somente para os "
                         "produtos tributados por unidade)");
      Gerador.GravaCampo(ctDecimal4, "O12", "vUnid", 1, 15, 1, Ipi.vUnid,
                         "Valor por Unidade Tributável");
    } else {
      Gerador.GravaCampo(ctDecimal2, "O10", "vBC", 1, 15, 1, Ipi.vBC, "Valor da BC do ICMS");
      GravaTaxa("O13", "pIPI", Ipi.pIPI, "Alíquota do IPI");
    }
    Gerador.GravaCampo(ctDecimal2, "O14", "vIPI", 1, 15, 1, Ipi.vIPI,
                       "Valor do Imposto sobre Produtos Industrializados");
    Gerador.FechaGrupo(GruposItem::IPITrib);
  }
  Gerador.FechaGrupo(GruposItem::IPI);
}

// An import item (CFOP beginning with 3) always carries the group.
void TNFeW::GravaII(size_t Item) {
  const TDetCollectionItem& Det = NFe.det.PegaItem(Item);
  const TII& II = Det.imposto.II;
  if (!AlgumPositivo({II.vBC, II.vDespAdu, II.vII, II.vIOF}) &&
      PrimeiroDigito(Det.prod.CFOP) != '3')
    return;
  Gerador.GravaGrupo("II", "P01");
  Gerador.GravaCampo(ctDecimal2, "P02", "vBC", 1, 15, 1, II.vBC, "Valor da BC do ICMS");
  Gerador.GravaCampo(ctDecimal2, "P03", "vDespAdu", 1, 15, 1, II.vDespAdu,
                     "Valor das despesas aduaneiras");
  Gerador.GravaCampo(ctDecimal2, "P04", "vII", 1, 15, 1, II.vII,
                     "Valor do Imposto de Importação");
  Gerador.GravaCampo(ctDecimal2, "P04", "vIOF", 1, 15, 1, II.vIOF,
                     "Valor do Imposto sobre operações Financeiras");
  Gerador.GravaGrupo("/II");
}

// The fields of a PIS or COFINS group written by rate, prepared once; the
// rate as the layouts from 3.10 write it.
struct TCamposContribuicao {
  TCampoXml CST, vBC, Aliquota, Valor;
};

namespace {

constexpr TCamposContribuicao CamposContribuicao(const TNomesContribuicao& N) {
  const TFormatoCampo Taxa = FormatoTaxa(true);
  return {TCampoXml(ctTexto, N.IdCST, "CST", 2, 2, 1, "Código da situação tributária"),
          TCampoXml(ctDecimal2, N.IdvBC, "vBC", 1, 15, 1, "Valor da BC do ICMS"),
          TCampoXml(Taxa.Tipo, N.IdAliquota, N.Aliquota, Taxa.Minimo, Taxa.Maximo, 1,
                    N.DescAliquota),
          TCampoXml(ctDecimal2, N.IdValor, N.Valor, 1, 15, 1, N.DescValor)};
}

constexpr TCamposContribuicao CamposPIS = CamposContribuicao(NomesPIS);
constexpr TCamposContribuicao CamposCOFINS = CamposContribuicao(NomesCOFINS);

}  // namespace

namespace {

// Two digits read as they stand, any other text as stoi reads it.
int CodigoCst(const std::string& Texto) {
  if (Texto.size() == 2 && Digito(Texto[0]) && Digito(Texto[1]))
    return (Texto[0] - '0') * 10 + (Texto[1] - '0');
  return std::stoi(Texto);
}

// An ST group is written when one of its values is above zero.
bool ComContribuicaoST(const TValoresContribuicao& V) {
  return AlgumPositivo({V.vBC, V.Aliquota, V.qBCProd, V.vAliqProd, V.Valor});
}

}  // namespace

void TNFeW::GravaContribuicao(const TNomesContribuicao& N, const TCamposContribuicao& C,
                              const TValoresContribuicao& V) {
  const Currency Zero;
  const bool SemValores = V.vBC == Zero && V.Aliquota == Zero && V.Valor == Zero &&
                          V.qBCProd == Zero && V.vAliqProd == Zero;
  const int Codigo = CodigoCst(std::get<std::string>(V.CST.Valor()));
  const bool NaoTributado = Codigo >= 4 && Codigo <= 9;
  if (NFe.ide.mod != 55 && SemValores && !NaoTributado && Codigo != 49 && Codigo != 99) return;
  const auto CST = [&] { Gerador.GravaCampo(C.CST, V.CST); };
  const auto PorAliquota = [&] {
    CST();
    Gerador.GravaCampo(C.vBC, V.vBC);
    if (FLayout310)
      Gerador.GravaCampo(C.Aliquota, V.Aliquota);
    else
      GravaTaxa(N.IdAliquota, N.Aliquota, V.Aliquota, N.DescAliquota);
    Gerador.GravaCampo(C.Valor, V.Valor);
  };
  const auto PorQuantidade = [&] {
    CST();
    Gerador.GravaCampo(ctDecimal4, N.IdqBCProd, "qBCProd", 1, 16, 1, V.qBCProd, "BC da CIDE");
    Gerador.GravaCampo(ctDecimal4, N.IdvAliqProd, "vAliqProd", 1, 15, 1, V.vAliqProd,
                       "Valor da alíquota (em reais)");
    Gerador.GravaCampo(C.Valor, V.Valor);
  };
  const auto Grupo = [&](const TGrupoXml& Nome, std::string_view Id, auto Conteudo) {
    Gerador.GravaGrupo(Nome, Id);
    Conteudo();
    Gerador.FechaGrupo(Nome);
  };
  Gerador.GravaGrupo(N.Grupo, N.IdGrupo);
  if (Codigo == 1 || Codigo == 2) {
    Grupo(N.Aliq, N.IdAliq, PorAliquota);
  } else if (Codigo == 3) {
    Grupo(N.Qtde, N.IdQtde, PorQuantidade);
  } else if (NaoTributado) {
    Grupo(N.NT, N.IdNT, CST);
  } else {
    const bool Quantidade = V.qBCProd + V.vAliqProd > Zero;
    if (Quantidade && V.vBC + V.Aliquota > Zero)
      Gerador.RegistraAlerta(N.IdOutr, N.Outr.Texto, "Grupo PIS outras operações",
                             N.AlertaConjunto);
    if (Quantidade)
      Grupo(N.Outr, N.IdOutr, PorQuantidade);
    else
      Grupo(N.Outr, N.IdOutr, PorAliquota);
  }
  Gerador.FechaGrupo(N.Grupo);
}

// With both a rate pair and a quantity pair there are two groups.
void TNFeW::GravaContribuicaoST(const TNomesContribuicao& N, const TValoresContribuicao& V) {
  const Currency Zero;
  const bool PorAliquota = V.Aliquota + V.vBC > Zero;
  const bool PorQuantidade = V.vAliqProd + V.qBCProd > Zero;
  if (PorAliquota && PorQuantidade)
    Gerador.RegistraAlerta(N.IdGrupoST, N.GrupoST.Texto, N.DescGrupoST, N.AlertaConjunto);
  const auto Fim = [&] {
    Gerador.GravaCampo(ctDecimal2, N.IdValorST, N.Valor, 1, 15, 1, V.Valor, N.DescValor);
    if (NFe.infNFe.VersaoEfetiva() >= 4.00 && !V.IndSoma.empty())
      Gerador.GravaCampo(ctTexto, N.IdIndSoma, N.IndSoma, 1, 1, 1, V.IndSoma, N.DescIndSoma);
    Gerador.FechaGrupo(N.GrupoST);
  };
  if (PorAliquota) {
    Gerador.GravaGrupo(N.GrupoST, N.IdGrupoST);
    Gerador.GravaCampo(ctDecimal2, N.IdvBCST, "vBC", 1, 15, 1, V.vBC, "Valor da BC do ICMS");
    GravaTaxa(N.IdAliquotaST, N.Aliquota, V.Aliquota, N.DescAliquota);
    Fim();
  }
  if (PorQuantidade) {
    Gerador.GravaGrupo(N.GrupoST, N.IdGrupoST);
    Gerador.GravaCampo(ctDecimal4, N.IdqBCProdST, "qBCProd", 1, 16, 1, V.qBCProd, "BC da CIDE");
    Gerador.GravaCampo(ctDecimal4, N.IdvAliqProdST, "vAliqProd", 1, 15, 1, V.vAliqProd,
                       "Valor da alíquota (em reais)");
    Fim();
  }
}

void TNFeW::GravaPIS(size_t Item) {
  const TPIS& P = NFe.det.PegaItem(Item).imposto.PIS;
  GravaContribuicao(NomesPIS, CamposPIS,
                    {TextoDoCodigo<ConverteCstPisEmTexto>(P.CST), P.vBC, P.pPIS, P.vPIS, P.qBCProd,
                     P.vAliqProd, {}});
}

void TNFeW::GravaPISST(size_t Item) {
  const TPISST& P = NFe.det.PegaItem(Item).imposto.PISST;
  TValoresContribuicao V{{}, P.vBC, P.pPIS, P.vPIS, P.qBCProd, P.vAliqProd, {}};
  if (!ComContribuicaoST(V)) return;
  V.IndSoma = ConverteIndSomaPisStEmTexto(P.indSomaPISST);
  GravaContribuicaoST(NomesPIS, V);
}

void TNFeW::GravaCOFINS(size_t Item) {
  const TCOFINS& C = NFe.det.PegaItem(Item).imposto.COFINS;
  GravaContribuicao(NomesCOFINS, CamposCOFINS,
                    {TextoDoCodigo<ConverteCstCofinsEmTexto>(C.CST), C.vBC, C.pCOFINS, C.vCOFINS,
                     C.qBCProd, C.vAliqProd, {}});
}

void TNFeW::GravaCOFINSST(size_t Item) {
  const TCOFINSST& C = NFe.det.PegaItem(Item).imposto.COFINSST;
  TValoresContribuicao V{{}, C.vBC, C.pCOFINS, C.vCOFINS, C.qBCProd, C.vAliqProd, {}};
  if (!ComContribuicaoST(V)) return;
  V.IndSoma = ConverteIndSomaCofinsStEmTexto(C.indSomaCOFINSST);
  GravaContribuicaoST(NomesCOFINS, V);
}

void TNFeW::GravaISSQN(size_t Item) {
  const TISSQN& Iss = NFe.det.PegaItem(Item).imposto.ISSQN;
  if (!AlgumPositivo({Iss.vBC, Iss.vAliq, Iss.vISSQN}) && Iss.cMunFG < 1 &&
      Iss.cListServ.empty())
    return;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  Gerador.GravaGrupo("ISSQN", "U01");
  Gerador.GravaCampo(ctDecimal2, "U02", "vBC", 1, 15, 1, Iss.vBC,
                     "Valor da Base de Cálculo do ISSQN");
  GravaTaxa("U03", "vAliq", Iss.vAliq, "Alíquota");
  Gerador.GravaCampo(ctDecimal2, "U04", "vISSQN", 1, 15, 1, Iss.vISSQN,
                     "Valor do Imposto sobre Serviço de Qualquer Natureza");
  Gerador.GravaCampo(ctInteiro, "U05", "cMunFG", 7, 7, 1, Iss.cMunFG, "Código do Município FG");
  if (!ValidaCodigoMunicipio(Iss.cMunFG))
    Gerador.RegistraAlerta("U05", "cMunFG", "Código do Município FG", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "U06", "cListServ", Versao < 3.10 ? 3 : 5, Versao < 3.10 ? 4 : 5,
                     1, Iss.cListServ, "Lista Prestação de Serviços");
  if (Versao >= 2.00 && Versao < 3.00)
    Gerador.GravaCampo(ctTexto, "U07", "cSitTrib", 1, 1, 1,
                       ConverteSitTribIssqnEmTexto(Iss.cSitTrib), "Código de Tributação do ISSQN");
  if (Versao >= 3.10) {
    Gerador.GravaCampo(ctDecimal2, "U07", "vDeducao", 1, 15, 0, Iss.vDeducao, "Valor da Dedução");
    Gerador.GravaCampo(ctDecimal2, "U08", "vOutro", 1, 15, 0, Iss.vOutro,
                       "Valor Outras Deduções");
    Gerador.GravaCampo(ctDecimal2, "U09", "vDescIncond", 1, 15, 0, Iss.vDescIncond,
                       "Valor Desconto Incondicionado");
    Gerador.GravaCampo(ctDecimal2, "U10", "vDescCond", 1, 15, 0, Iss.vDescCond,
                       "Valor Desconto Condicionado");
    Gerador.GravaCampo(ctDecimal2, "U12", "vISSRet", 1, 15, 0, Iss.vISSRet,
                       "Valor Retenção ISS");
    Gerador.GravaCampo(ctTexto, "U13", "indISS", 1, 1, 1, ConverteIndIssEmTexto(Iss.indISS),
                       "Indicador da Exigibilidade do ISS");
    Gerador.GravaCampo(ctTexto, "U14", "cServico", 1, 20, 0, Iss.cServico, "Código do Serviço");
    Gerador.GravaCampo(ctInteiro, "U15", "cMun", 1, 7, 0, Iss.cMun, "Código do Município");
    Gerador.GravaCampo(ctInteiro, "U16", "cPais", 1, 4, 0, Iss.cPais, "Código do País");
    Gerador.GravaCampo(ctTexto, "U17", "nProcesso", 1, 30, 0, Iss.nProcesso,
                       "Número do Processo");
    Gerador.GravaCampo(ctTexto, "U18", "indIncentivo", 1, 1, 1,
                       ConverteIndIncentivoEmTexto(Iss.indIncentivo),
                       "Indicador de Incentivo Fiscal");
  }
  Gerador.GravaGrupo("/ISSQN");
}

void TNFeW::GravaICMSUFDest(size_t Item) {
  const TICMSUFDest& U = NFe.det.PegaItem(Item).imposto.ICMSUFDest;
  Gerador.GravaGrupo("ICMSUFDest", "NA01");
  Gerador.GravaCampo(ctDecimal2, "NA03", "vBCUFDest", 1, 15, 1, U.vBCUFDest,
                     "Valor da BC do ICMS na UF do destinatário");
  if (NFe.infNFe.VersaoEfetiva() >= 4.00)
    Gerador.GravaCampo(ctDecimal2, "NA04", "vBCFCPUFDest", 1, 15, 1, U.vBCFCPUFDest,
                       "Valor da BC do ICMS na UF do destinatário");
  GravaTaxa("NA05", "pFCPUFDest", U.pFCPUFDest,
            "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza");
  GravaTaxa("NA07", "pICMSUFDest", U.pICMSUFDest, "Alíquota interna da UF do destinatário");
  Gerador.GravaCampo(ctDecimal2, "NA09", "pICMSInter", 1, 5, 1, U.pICMSInter,
                     "Alíquota interestadual das UF envolvidas");
  GravaTaxa("NA11", "pICMSInterPart", U.pICMSInterPart,
            "Percentual provisório de partilha entre os Estados");
  Gerador.GravaCampo(ctDecimal2, "NA13", "vFCPUFDest", 1, 15, 1, U.vFCPUFDest,
                     "Valor do ICMS realtivo ao Fundo de Combate à Pobreza");
  Gerador.GravaCampo(ctDecimal2, "NA15", "vICMSUFDest", 1, 15, 1, U.vICMSUFDest,
                     "Valor do ICMS de partilha para a UF do destinatário");
  Gerador.GravaCampo(ctDecimal2, "NA17", "vICMSUFRemet", 1, 15, 1, U.vICMSUFRemet,
                     "Valor do ICMS de partilha para a UF do remetente");
  Gerador.GravaGrupo("/ICMSUFDest");
}

void TNFeW::GravaImpostoDevol(size_t Item) {
  const TDetCollectionItem& Det = NFe.det.PegaItem(Item);
  Gerador.GravaGrupo("impostoDevol", "U50");
  Gerador.GravaCampo(ctDecimal2, "U51", "pDevol", 1, 5, 1, Det.pDevol,
                     "Percentual da Mercadoria Devolvida");
  Gerador.GravaGrupo("IPI", "U60");
  Gerador.GravaCampo(ctDecimal2, "U61", "vIPIDevol", 1, 15, 1, Det.vIPIDevol,
                     "Valor do IPI Devolvido");
  Gerador.GravaGrupo("/IPI");
  Gerador.GravaGrupo("/impostoDevol");
}

// An observation group carries its field name as an attribute, written as
// given (or trimmed with Aparar), not escaped.
void TNFeW::GravaObservacao(std::string_view Grupo, const TobsItem& Obs, std::string_view IdGrupo,
                            std::string_view IdCampo, std::string_view IdTexto, bool Aparar) {
  const std::string Campo = Aparar ? Utf8::Apara(Obs.xCampo) : Obs.xCampo;
  Gerador.GravaGrupo(std::string(Grupo) + " xCampo=\"" + Campo + "\"", IdGrupo);
  const size_t Tamanho = Utf8::Tamanho(Utf8::Apara(Obs.xCampo));
  if (Tamanho > 20)
    Gerador.RegistraAlerta(IdCampo, "xCampo", "Identificação do Campo",
                           "Tamanho maior que o máximo permitido");
  if (Tamanho == 0)
    Gerador.RegistraAlerta(IdCampo, "xCampo", "Identificação do Campo", NenhumValorInformado);
  Gerador.GravaCampo(ctTexto, IdTexto, "xTexto", 1, 60, 1, Obs.xTexto, "Conteúdo do Campo");
  Gerador.GravaGrupo("/" + std::string(Grupo));
}

void TNFeW::GravaObsItem(size_t Item) {
  const TDetCollectionItem& Det = NFe.det.PegaItem(Item);
  if (Det.obsCont.xTexto.empty() && Det.obsFisco.xTexto.empty()) return;
  Gerador.GravaGrupo("obsItem", "VA01");
  if (!Det.obsCont.xTexto.empty())
    GravaObservacao("obsCont", Det.obsCont, "VA02", "VA03", "VA04", false);
  if (!Det.obsFisco.xTexto.empty())
    GravaObservacao("obsFisco", Det.obsFisco, "VA05", "VA06", "VA07", false);
  Gerador.GravaGrupo("/obsItem");
}

// Totals.

void TNFeW::GravaTotal() {
  Gerador.GravaGrupo("total", "W01");
  GravaICMSTot();
  GravaISSQNtot();
  GravaRetTrib();
  if (FReforma) GravaTotaisReforma();
  Gerador.GravaGrupo("/total");
}

void TNFeW::GravaICMSTot() {
  const TICMSTot& T = NFe.total.ICMSTot;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  const auto Campo = [this](std::string_view Id, std::string_view Tag, Currency Valor,
                            int16_t Ocorrencia, std::string_view Descricao) {
    Gerador.GravaCampo(ctDecimal2, Id, Tag, 1, 15, Ocorrencia, Valor, Descricao);
  };
  Gerador.GravaGrupo("ICMSTot", "W02");
  Campo("W03", "vBC", T.vBC, 1, "Valor da BC do ICMS");
  Campo("W04", "vICMS", T.vICMS, 1, "Valor do ICMS");
  if (Versao >= 3.10) {
    Campo("W04a", "vICMSDeson", T.vICMSDeson, 1, "Valor do ICMS Desoneração");
    Campo("W04c", "vFCPUFDest", T.vFCPUFDest, 0, "Valor do ICMS");
    Campo("W04e", "vICMSUFDest", T.vICMSUFDest, 0, "Valor do ICMS");
    Campo("W04g", "vICMSUFRemet", T.vICMSUFRemet, 0, "Valor do ICMS");
  }
  if (Versao >= 4.00)
    Campo("W04h", "vFCP", T.vFCP, 1, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
  Campo("W05", "vBCST", T.vBCST, 1, "Valor da BC do ICMS ST");
  Campo("W06", "vST", T.vST, 1, "Valor TOTAL Icms substituição Tributária");
  if (Versao >= 4.00) {
    Campo("W06a", "vFCPST", T.vFCPST, 1, "Valor do FCP retido por Substituição Tributária");
    Campo("W06b", "vFCPSTRet", T.vFCPSTRet, 1, "Valor do FCP retido por Substituição Tributária");
    Campo("W06b1", "qBCMono", T.qBCMono, 0, "Quantidade tributada");
    Campo("W06c", "vICMSMono", T.vICMSMono, 0, "Valor do ICMS próprio");
    Campo("W06c1", "qBCMonoReten", T.qBCMonoReten, 0, "Quantidade tributada sujeita a retenção");
    Campo("W06d", "vICMSMonoReten", T.vICMSMonoReten, 0, "Valor do ICMS com retenção");
    Campo("W06d1", "qBCMonoRet", T.qBCMonoRet, 0, "Quantidade tributada retida anteriormente");
    Campo("W06e", "vICMSMonoRet", T.vICMSMonoRet, 0, "Valor do ICMS retido anteriormente");
  }
  Campo("W07", "vProd", T.vProd, 1, "Valor Total Bruto dos Produtos ou Serviços");
  Campo("W08", "vFrete", T.vFrete, 1, "Valor Total do Frete");
  Campo("W09", "vSeg", T.vSeg, 1, "Valor Total do Seguro");
  Campo("W10", "vDesc", T.vDesc, 1, "Valor do desconto");
  Campo("W11", "vII", T.vII, 1, "Valor do Imposto de Importação");
  Campo("W12", "vIPI", T.vIPI, 1, "Valor do Imposto sobre Produtos Industrializados");
  if (Versao >= 4.00) Campo("W12a", "vIPIDevol", T.vIPIDevol, 1, "Valor do IPI Devolvido");
  Campo("W13", "vPIS", T.vPIS, 1, "Valor do PIS");
  Campo("W14", "vCOFINS", T.vCOFINS, 1, "Valor do COFINS");
  Campo("W15", "vOutro", T.vOutro, 1, "Outras Despesas Acessórias");
  Campo("W16", "vNF", T.vNF, 1, "Valor Total do DF-e");
  Campo("W16a", "vTotTrib", T.vTotTrib, 0, "Valor Aproximado Total de Tributos");
  Gerador.GravaGrupo("/ICMSTot");
}

void TNFeW::GravaISSQNtot() {
  const TISSQNtot& T = NFe.total.ISSQNtot;
  if (!AlgumPositivo({T.vServ, T.vBC, T.vISS, T.vPIS, T.vCOFINS})) return;
  const auto Campo = [this](std::string_view Id, std::string_view Tag, Currency Valor,
                            std::string_view Descricao) {
    Gerador.GravaCampo(ctDecimal2, Id, Tag, 1, 15, 0, Valor, Descricao);
  };
  Gerador.GravaGrupo("ISSQNtot", "W17");
  Campo("W18", "vServ", T.vServ, ValorDosServicos);
  Campo("W19", "vBC", T.vBC, "Valor da BC do ICMS");
  Campo("W20", "vISS", T.vISS, "Valor do Imposto sobre Serviço");
  Campo("W21", "vPIS", T.vPIS, "Valor do PIS");
  Campo("W22", "vCOFINS", T.vCOFINS, "Valor do COFINS");
  if (NFe.infNFe.VersaoEfetiva() >= 3.10) {
    Gerador.GravaCampo(ctData, "W22a", "dCompet", 10, 10, 1, T.dCompet,
                       "Data da Prestação do Serviço");
    Campo("W22b", "vDeducao", T.vDeducao, "Valor da Dedução");
    Campo("W22c", "vOutro", T.vOutro, "Valor Outras Deduções");
    Campo("W22d", "vDescIncond", T.vDescIncond, "Valor Desconto Incondicionado");
    Campo("W22e", "vDescCond", T.vDescCond, "Valor Desconto Condicionado");
    Campo("W22f", "vISSRet", T.vISSRet, "Valor Retenção ISS");
    if (T.cRegTrib != rgNenhum)
      Gerador.GravaCampo(ctTexto, "W22g", "cRegTrib", 1, 1, 0,
                         ConverteRegTribIssqnEmTexto(T.cRegTrib),
                         "Código do Regime Especial de Tributação");
  }
  Gerador.GravaGrupo("/ISSQNtot");
}

void TNFeW::GravaRetTrib() {
  const TretTrib& T = NFe.total.retTrib;
  if (!AlgumPositivo({T.vRetPIS, T.vRetCOFINS, T.vRetCSLL, T.vBCIRRF, T.vIRRF, T.vBCRetPrev,
                      T.vRetPrev}))
    return;
  const auto Campo = [this](std::string_view Id, std::string_view Tag, Currency Valor,
                            std::string_view Descricao) {
    Gerador.GravaCampo(ctDecimal2, Id, Tag, 1, 15, 0, Valor, Descricao);
  };
  Gerador.GravaGrupo("retTrib", "W23");
  Campo("W24", "vRetPIS", T.vRetPIS, "Valor Retido do PIS");
  Campo("W25", "vRetCOFINS", T.vRetCOFINS, "Valor Retido do COFINS");
  Campo("W26", "vRetCSLL", T.vRetCSLL,
        "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
  Campo("W27", "vBCIRRF", T.vBCIRRF, "Base de Cálculo do IRRF");
  Campo("W28", "vIRRF", T.vIRRF, "Valor do Imposto de Renda Retido na Fonte");
  Campo("W29", "vBCRetPrev", T.vBCRetPrev, "Base de Cálculo da Retenção da Previdência Social");
  Campo("W30", "vRetPrev", T.vRetPrev, "Valor da Retenção da Previdência Social");
  Gerador.GravaGrupo("/retTrib");
}

// Transport, billing and payment.

void TNFeW::GravaTransp() {
  const TTransp& Transp = NFe.transp;
  Gerador.GravaGrupo("transp", "X01");
  Gerador.GravaCampo(ctTexto, "X02", "modFrete", 1, 1, 1,
                     ConverteModalidadeFreteEmTexto(Transp.modFrete), "Modalidade do Frete");
  GravaTransporta();
  GravaRetTransp();
  GravaVeicTransp();
  GravaReboque();
  Gerador.GravaCampo(ctTexto, "X25a", "vagao", 1, 20, 0, Transp.vagao, "Identificação do vagão");
  Gerador.GravaCampo(ctTexto, "X25b", "balsa", 1, 20, 0, Transp.balsa, "Identificação da balsa");
  GravaVol();
  Gerador.GravaGrupo("/transp");
}

void TNFeW::GravaTransporta() {
  const TTransporta& T = NFe.transp.transporta;
  if (Vazio(T.CNPJCPF) && Vazio(T.xNome) && Vazio(T.IE) && Vazio(T.xEnder) && Vazio(T.xMun) &&
      Vazio(T.UF))
    return;
  Gerador.GravaGrupo("transporta", "X03");
  if (!T.CNPJCPF.empty()) Gerador.GravaCnpjCpf("X04", "X05", T.CNPJCPF, true, true);
  Gerador.GravaCampo(ctTexto, "X06", "xNome", 1, 60, 0, T.xNome, "Razão Social ou Nome");
  Gerador.GravaCampo(ctTexto, "X07", "IE", 2, 14, 0, TextoIE(Utf8::Apara(T.IE)),
                     "Inscrição Estadual");
  Gerador.GravaCampo(ctTexto, "X08", "xEnder", 1, 60, 0, T.xEnder, "Endereço Completo");
  Gerador.GravaCampo(ctTexto, "X09", "xMun", 1, 60, 0, T.xMun, "Nome do Município");
  if (!Vazio(T.UF)) {
    Gerador.GravaCampo(ctTexto, "X10", "UF", 1, 2, 0, T.UF, "Sigla da UF");
    if (!VerificaSiglaUf(T.UF)) Gerador.RegistraAlerta("X10", "UF", "Sigla da UF", ConteudoInvalido);
  }
  Gerador.GravaGrupo("/transporta");
}

void TNFeW::GravaRetTransp() {
  const TretTransp& R = NFe.transp.retTransp;
  const int Municipio = static_cast<int>(TentaLeInteiro64(SomenteDigitos(R.cMunFG)).value_or(0));
  if (!AlgumPositivo({R.vServ, R.vBCRet, R.pICMSRet, R.vICMSRet}) && Vazio(R.CFOP) &&
      Municipio <= 0)
    return;
  Gerador.GravaGrupo("retTransp", "X11");
  Gerador.GravaCampo(ctDecimal2, "X12", "vServ", 1, 15, 1, R.vServ, ValorDosServicos);
  Gerador.GravaCampo(ctDecimal2, "X13", "vBCRet", 1, 15, 1, R.vBCRet, "BC da Retenção do ICMS");
  Gerador.GravaCampo(ctDecimal2, "X14", "pICMSRet", 1, 5, 1, R.pICMSRet, "Alíquota da Retenção");
  Gerador.GravaCampo(ctDecimal2, "X15", "vICMSRet", 1, 15, 1, R.vICMSRet, "Valor do ICMS Retido");
  Gerador.GravaCampo(ctDigitos, "X16", "CFOP", 4, 4, 1, SomenteDigitos(R.CFOP), "CFOP");
  Gerador.GravaCampo(ctTexto, "X17", "cMunFG", 7, 7, 1, R.cMunFG, "Código do Município FG");
  if (!ValidaCodigoMunicipio(Municipio))
    Gerador.RegistraAlerta("X17", "cMunFG", "Código do Município FG", ConteudoInvalido);
  Gerador.GravaGrupo("/retTransp");
}

// The towing vehicle and each trailer.
void TNFeW::GravaVeiculo(std::string_view Grupo, const TVeiculo& Veiculo, int IdGrupo) {
  const auto IdCampo = [IdGrupo](int Numero) { return "X" + std::to_string(IdGrupo + Numero); };
  Gerador.GravaGrupo(Grupo, IdCampo(0));
  Gerador.GravaCampo(ctTexto, IdCampo(1), "placa", 6, 7, 1, Veiculo.placa, "Placa do Veículo");
  Gerador.GravaCampo(ctTexto, IdCampo(2), "UF", 2, 2, 0, Veiculo.UF, "Sigla da UF");
  if (!Veiculo.UF.empty() && !VerificaSiglaUf(Veiculo.UF))
    Gerador.RegistraAlerta(IdCampo(2), "UF", "Sigla da UF", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, IdCampo(3), "RNTC", 1, 20, 0, Veiculo.RNTC,
                     "Registro Nacional de Transportador de Carga (ANTT)");
  Gerador.GravaGrupo("/" + std::string(Grupo));
}

void TNFeW::GravaVeicTransp() {
  const TveicTransp& V = NFe.transp.veicTransp;
  if (Vazio(V.placa) && Vazio(V.UF) && Vazio(V.RNTC)) return;
  GravaVeiculo("veicTransp", V, 18);
}

void TNFeW::GravaReboque() {
  const TreboqueCollection& Lista = NFe.transp.reboque;
  if (Lista.Quantidade() > 5)
    Gerador.RegistraAlerta("X22", "reboque", "Reboque",
                           "Número de ocorrências maior que o máximo permitido - Máximo 5");
  for (size_t I = 0; I < Lista.Quantidade(); ++I) GravaVeiculo("reboque", Lista.PegaItem(I), 22);
}

void TNFeW::GravaVol() {
  const TVolCollection& Lista = NFe.transp.vol;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TVolCollectionItem& Vol = Lista.PegaItem(I);
    Gerador.GravaGrupo("vol", "X26");
    Gerador.GravaCampo(ctInteiro, "X27", "qVol", 1, 15, 1, Vol.qVol,
                       "Quantidade de volumes transportados");
    Gerador.GravaCampo(ctTexto, "X28", "esp", 1, 60, 0, Vol.esp,
                       "Espécie dos volumes transportados");
    Gerador.GravaCampo(ctTexto, "X29", "marca", 1, 60, 0, Vol.marca,
                       "Marca dos volumes transportados");
    Gerador.GravaCampo(ctTexto, "X30", "nVol", 1, 60, 0, Vol.nVol,
                       "Numeração dos volumes transportados");
    Gerador.GravaCampo(ctDecimal3, "X31", "pesoL", 1, 15, 0, Vol.pesoL, "Peso Líquido (em kg)");
    Gerador.GravaCampo(ctDecimal3, "X32", "pesoB", 1, 15, 0, Vol.pesoB, "Peso Bruto (em kg)");
    GravaLacres(I);
    Gerador.GravaGrupo("/vol");
  }
}

void TNFeW::GravaLacres(size_t Volume) {
  const TLacresCollection& Lista = NFe.transp.vol.PegaItem(Volume).lacres;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    Gerador.GravaGrupo("lacres", "X33");
    Gerador.GravaCampo(ctTexto, "X34", "nLacre", 1, 60, 1, Lista.PegaItem(I).nLacre,
                       "Número dos Lacres");
    Gerador.GravaGrupo("/lacres");
  }
}

namespace {

bool TemFatura(const TFat& Fat) {
  return !Vazio(Fat.nFat) || AlgumPositivo({Fat.vOrig, Fat.vDesc, Fat.vLiq});
}

}  // namespace

void TNFeW::GravaCobr() {
  if (!TemFatura(NFe.cobr.fat) && NFe.cobr.dup.Quantidade() == 0) return;
  Gerador.GravaGrupo("cobr", "Y01");
  GravaFat();
  GravaDup();
  Gerador.GravaGrupo("/cobr");
}

void TNFeW::GravaFat() {
  const TFat& Fat = NFe.cobr.fat;
  if (!TemFatura(Fat)) return;
  const int16_t Ocorrencia =
      Opcoes.CamposFatObrigatorios && NFe.infNFe.VersaoEfetiva() >= 4.00 ? 1 : 0;
  Gerador.GravaGrupo("fat", "Y02");
  Gerador.GravaCampo(ctTexto, "Y03", "nFat", 1, 60, Ocorrencia, Fat.nFat, "Número da fatura");
  Gerador.GravaCampo(ctDecimal2, "Y04", "vOrig", 1, 15, Ocorrencia, Fat.vOrig,
                     "Valor Original da Fatura");
  Gerador.GravaCampo(ctDecimal2, "Y05", "vDesc", 1, 15, Ocorrencia, Fat.vDesc,
                     "Valor do desconto");
  Gerador.GravaCampo(ctDecimal2, "Y06", "vLiq", 1, 15, Ocorrencia, Fat.vLiq,
                     "Valor Líquido da Fatura");
  Gerador.GravaGrupo("/fat");
}

void TNFeW::GravaDup() {
  const TDupCollection& Lista = NFe.cobr.dup;
  const int16_t Ocorrencia = NFe.infNFe.VersaoEfetiva() >= 4.00 ? 1 : 0;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TDupCollectionItem& Dup = Lista.PegaItem(I);
    Gerador.GravaGrupo("dup", "Y07");
    Gerador.GravaCampo(ctTexto, "Y08", "nDup", 1, 60, Ocorrencia, Dup.nDup,
                       "Número da duplicata");
    Gerador.GravaCampo(ctData, "Y09", "dVenc", 10, 10, Ocorrencia, Dup.dVenc,
                       "Data de vencimento");
    Gerador.GravaCampo(ctDecimal2, "Y10", "vDup", 1, 15, 1, Dup.vDup, "Valor da duplicata");
    Gerador.GravaGrupo("/dup");
  }
  AlertaOcorrencias(Lista.Quantidade(), 120, "Y07", "dup");
}

void TNFeW::GravaPag() {
  const TpagCollection& Lista = NFe.pag;
  const bool Versao400 = NFe.infNFe.VersaoEfetiva() >= 4.00;
  if (Versao400) Gerador.GravaGrupo("pag", "YA01");
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TpagCollectionItem& Pag = Lista.PegaItem(I);
    if (Versao400) {
      Gerador.GravaGrupo("detPag", "YA01a");
      Gerador.GravaCampo(ctTexto, "YA01b", "indPag", 1, 1, 0, ConverteIndPagEmTexto(Pag.indPag),
                         "Indicador da forma de pagamento");
    } else {
      Gerador.GravaGrupo("pag", "YA01");
    }
    Gerador.GravaCampo(ctTexto, "YA02", "tPag", 2, 2, 1, ConverteFormaPagamentoEmTexto(Pag.tPag),
                       "Forma de Pagamento");
    Gerador.GravaCampo(ctTexto, "YA02a", "xPag", 2, 60, 0, Pag.xPag,
                       "Descrição da forma de Pagamento");
    Gerador.GravaCampo(ctDecimal2, "YA03", "vPag", 1, 15, 1, Pag.vPag, "Valor do Pagamento");
    if (Pag.tpIntegra != igVazio) {
      Gerador.GravaGrupo("card", "YA04");
      Gerador.GravaCampo(ctTexto, "YA04a", "tpIntegra", 1, 1, 1,
                         ConverteTpIntegraEmTexto(Pag.tpIntegra),
                         "Tipo de Integração para pagamento");
      Gerador.GravaCampo(ctTexto, "YA05", "CNPJ", 14, 14, 0, Pag.CNPJ, "CNPJ(MF)");
      Gerador.GravaCampo(ctTexto, "YA06", "tBand", 2, 2, 0, ConverteBandeiraCartaoEmTexto(Pag.tBand),
                         "Bandeira da Operadora de Cartão");
      Gerador.GravaCampo(ctTexto, "YA07", "cAut", 1, 20, 0, Pag.cAut, "Número da Autorização");
      Gerador.GravaGrupo("/card");
    }
    Gerador.GravaGrupo(Versao400 ? "/detPag" : "/pag");
  }
  if (Versao400) {
    Gerador.GravaCampo(ctDecimal2, "YA09", "vTroco", 1, 15, 0, Lista.vTroco, "Valor do Pagamento");
    Gerador.GravaGrupo("/pag");
  }
  if (Lista.Quantidade() > 100)
    Gerador.RegistraAlerta("YA01", "pag", "",
                           "Número de ocorrências maior que o máximo permitido - Máximo 100");
}

// Intermediary, additional information, export, purchase, sugar cane and
// technical responsible.

void TNFeW::GravaInfIntermed() {
  const TinfIntermed& I = NFe.infIntermed;
  if (I.CNPJ.empty() && I.idCadIntTran.empty()) return;
  Gerador.GravaGrupo("infIntermed", "YB01");
  Gerador.GravaCampo(ctTexto, "YB02", "CNPJ", 14, 14, 1, I.CNPJ,
                     "CNPJ do Intermediador da Transação");
  Gerador.GravaCampo(ctTexto, "YB03", "idCadIntTran", 2, 60, 1, I.idCadIntTran,
                     "Nome do usuário ou identificação do perfil do vendedor no site do "
                     "intermediador");
  Gerador.GravaGrupo("/infIntermed");
}

void TNFeW::GravaInfAdic() {
  const TInfAdic& I = NFe.infAdic;
  if (Vazio(I.infAdFisco) && Vazio(I.infCpl) && I.obsCont.Quantidade() == 0 &&
      I.obsFisco.Quantidade() == 0 && I.procRef.Quantidade() == 0)
    return;
  Gerador.GravaGrupo("infAdic", "Z01");
  Gerador.GravaCampo(ctTexto, "Z02", "infAdFisco", 1, 2000, 0, I.infAdFisco,
                     "Informações adicionais de interesse do Fisco");
  Gerador.GravaCampo(ctTexto, "Z03", "infCpl", 1, 5000, 0, I.infCpl,
                     "Informações complementares de interesse do contribuinte");
  GravaObsCont();
  GravaObsFisco();
  GravaProcRef();
  Gerador.GravaGrupo("/infAdic");
}

void TNFeW::GravaObsCont() {
  const TobsContCollection& Lista = NFe.infAdic.obsCont;
  if (Lista.Quantidade() > 10)
    Gerador.RegistraAlerta("Z04", "obsCont", "Observações de interesse do contribuite",
                           "Número de ocorrências maior que o máximo permitido - Máximo 10");
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    GravaObservacao("obsCont", Lista.PegaItem(I), "Z04", "ZO5", "Z06", false);
}

void TNFeW::GravaObsFisco() {
  const TobsFiscoCollection& Lista = NFe.infAdic.obsFisco;
  if (Lista.Quantidade() > 10)
    Gerador.RegistraAlerta("Z07", "obsFisco", "Observações de interesse do fisco",
                           "Número de ocorrências maior que o máximo permitido - Máximo 10");
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    GravaObservacao("obsFisco", Lista.PegaItem(I), "Z07", "ZO8", "Z09", true);
}

void TNFeW::GravaProcRef() {
  const TprocRefCollection& Lista = NFe.infAdic.procRef;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TprocRefCollectionItem& Proc = Lista.PegaItem(I);
    Gerador.GravaGrupo("procRef", "Z10");
    Gerador.GravaCampo(ctTexto, "Z11", "nProc", 1, 60, 1, Proc.nProc,
                       "Identificador do processo ou ato concessório");
    Gerador.GravaCampo(ctTexto, "Z12", "indProc", 1, 1, 1, ConverteIndProcEmTexto(Proc.indProc),
                       "Indicador da origem do processo");
    if (Proc.indProc == opSefaz)
      Gerador.GravaCampo(ctTexto, "Z13", "tpAto", 2, 2, 0,
                         ConverteTipoAtoConcessorioEmTexto(Proc.tpAto), "Tipo do Ato Concessório");
    Gerador.GravaGrupo("/procRef");
  }
  if (Lista.Quantidade() > 100)
    Gerador.RegistraAlerta("Z10", "procRef", "",
                           "Número de ocorrências maior que o máximo permitido - Máximo 100");
}

void TNFeW::GravaExporta() {
  const TExporta& E = NFe.exporta;
  constexpr std::string_view DescricaoUf = "Sigla da UF onde ocorrerá o embarque dos produtos";
  constexpr std::string_view DescricaoLocal = "Local onde ocorrerá o embarque dos produtos";
  const bool Antigo = NFe.infNFe.VersaoEfetiva() < 3.10;
  const std::string& Uf = Antigo ? E.UFEmbarq : E.UFSaidaPais;
  const std::string& Local = Antigo ? E.xLocEmbarq : E.xLocExporta;
  const std::string_view TagUf = Antigo ? "UFEmbarq" : "UFSaidaPais";
  if (Vazio(Uf) && Vazio(Local)) return;
  Gerador.GravaGrupo("exporta", "ZA01");
  Gerador.GravaCampo(ctTexto, "ZA02", TagUf, 2, 2, 1, Uf, DescricaoUf);
  if (!VerificaSiglaUf(Uf)) Gerador.RegistraAlerta("ZA02", TagUf, DescricaoUf, ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "ZA03", Antigo ? "xLocEmbarq" : "xLocExporta", 1, 60, 1, Local,
                     DescricaoLocal);
  if (!Antigo)
    Gerador.GravaCampo(ctTexto, "ZA04", "xLocDespacho", 1, 60, 0, E.xLocDespacho,
                       "Local de Despacho");
  Gerador.GravaGrupo("/exporta");
}

void TNFeW::GravaCompra() {
  const TCompra& C = NFe.compra;
  if (Vazio(C.xNEmp) && Vazio(C.xPed) && Vazio(C.xCont)) return;
  Gerador.GravaGrupo("compra", "ZB01");
  Gerador.GravaCampo(ctTexto, "ZB02", "xNEmp", 1, 22, 0, C.xNEmp, "Nota de Empenho");
  Gerador.GravaCampo(ctTexto, "ZB03", "xPed", 1, 60, 0, C.xPed, "Pedido");
  Gerador.GravaCampo(ctTexto, "ZB04", "xCont", 1, 60, 0, C.xCont, "Contrato");
  Gerador.GravaGrupo("/compra");
}

void TNFeW::GravaCana() {
  const TCana& C = NFe.cana;
  if (Vazio(C.safra) && Vazio(C.ref) && C.forDia.Quantidade() == 0 && C.deduc.Quantidade() == 0)
    return;
  Gerador.GravaGrupo("cana", "ZC01");
  Gerador.GravaCampo(ctTexto, "ZC02", "safra", 4, 9, 0, C.safra, "Identificação da safra");
  Gerador.GravaCampo(ctTexto, "ZC03", "ref", 4, 9, 0, C.ref, "Mês e ano de referência");
  GravaForDia();
  Gerador.GravaCampo(ctDecimal10, "ZC07", "qTotMes", 1, 21, 1, C.qTotMes,
                     "Quantidade Total do Mês");
  Gerador.GravaCampo(ctDecimal10, "ZC08", "qTotAnt", 1, 21, 1, C.qTotAnt,
                     "Quantidade Total Anterior");
  Gerador.GravaCampo(ctDecimal10, "ZC09", "qTotGer", 1, 21, 1, C.qTotGer,
                     "Quantidade Total Geral");
  GravaDeduc();
  Gerador.GravaCampo(ctDecimal2, "ZC13", "vFor", 1, 15, 1, C.vFor, "Valor dos Fornecimentos");
  Gerador.GravaCampo(ctDecimal2, "ZC14", "vTotDed", 1, 15, 1, C.vTotDed,
                     "Valor Total da Dedução");
  Gerador.GravaCampo(ctDecimal2, "ZC15", "vLiqFor", 1, 15, 1, C.vLiqFor,
                     "Valor Líquido dos Fornecimentos");
  Gerador.GravaGrupo("/cana");
}

void TNFeW::GravaForDia() {
  const TForDiaCollection& Lista = NFe.cana.forDia;
  if (Lista.Quantidade() >= 32)
    Gerador.RegistraAlerta("ZC04", "forDia", "Grupo de Fornecimento diário de cana",
                           "Número de ocorrências maior que o máximo permitido - Máximo 31");
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TForDiaCollectionItem& Dia = Lista.PegaItem(I);
    Gerador.GravaGrupo("forDia dia=\"" + std::to_string(Dia.dia) + "\"", "ZC04");
    // The quantity's text keeps its ten decimals exact.
    Gerador.GravaCampo(ctDecimal10, "ZC06", "qtde", 11, 21, 1, Dia.qtde.ParaTexto(),
                       "Quantidade");
    Gerador.GravaGrupo("/forDia");
  }
}

void TNFeW::GravaDeduc() {
  const TDeducCollection& Lista = NFe.cana.deduc;
  if (Lista.Quantidade() > 10)
    Gerador.RegistraAlerta("ZC10", "deduc", "Grupo de Deduções – Taxas e Contribuições",
                           "Número de ocorrências maior que o máximo permitido - Máximo 10");
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TDeducCollectionItem& Deduc = Lista.PegaItem(I);
    Gerador.GravaGrupo("deduc", "ZC10");
    Gerador.GravaCampo(ctTexto, "ZC11", "xDed", 1, 60, 1, Deduc.xDed, "Descrição da Dedução");
    Gerador.GravaCampo(ctDecimal2, "ZC12", "vDed", 1, 15, 1, Deduc.vDed, "Valor da Dedução");
    Gerador.GravaGrupo("/deduc");
  }
}

void TNFeW::GravaInfRespTec() {
  const TinfRespTec& R = NFe.infRespTec;
  if (R.CNPJ.empty()) return;
  Gerador.GravaGrupo("infRespTec", "#081");
  Gerador.GravaCnpj("#82", R.CNPJ, 1058, true);
  Gerador.GravaCampo(ctTexto, "#083", "xContato", 2, 60, 1, R.xContato, "Nome do Contato");
  Gerador.GravaCampo(ctTexto, "#084", "email", 6, 60, 1, R.email, "Endereço de Email");
  Gerador.GravaCampo(ctTexto, "#085", "fone", 7, 12, 1, R.fone, "Telefone");
  if (IdCSRT != 0 && !CSRT.empty()) {
    Gerador.GravaCampo(ctInteiro, "#086", "idCSRT", 2, 2, 1, IdCSRT,
                       "Identificador CSRT - Código de Segurança do Responsável Técnico");
    Gerador.GravaCampo(ctTexto, "#087", "hashCSRT", 28, 28, 1,
                       CalculaHashCsrt(CSRT, FChaveAcesso),
                       "Hash do CSRT - Código de Segurança do Responsável Técnico");
  }
  Gerador.GravaGrupo("/infRespTec");
}
