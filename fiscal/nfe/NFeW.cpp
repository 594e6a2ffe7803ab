#include "fiscal/nfe/NFeW.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Validador.h"
#include "fiscal/nfe/NFe.h"
#include "platform/base/Texto.h"

namespace {

constexpr std::string_view ConteudoInvalido = "Conteúdo inválido";
constexpr std::string_view PeriodoInvalido = "Periodo inválido";
constexpr std::string_view NomeHomologacao =
    "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

std::string Elemento(std::string_view Tag, std::string_view Texto) {
  std::string Xml = "<" + std::string(Tag) + ">";
  Xml += Texto;
  return Xml + "</" + std::string(Tag) + ">";
}

// "ISENTO" as it stands, any other registration as its digits.
std::string TextoIE(const std::string& IE) { return IE == "ISENTO" ? IE : SomenteDigitos(IE); }

bool Vazio(const std::string& Texto) { return Utf8::Apara(Texto).empty(); }

}  // namespace

TNFeW::TNFeW(TNFe& Documento) : NFe(Documento) {
  Gerador.TagsSemNivel = "|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|";
  Gerador.Opcoes.QuebraLinha = ";";
}

// Codes 0 and -1 ask for a random code; -2 or below is a code really zero.
void TNFeW::MontaChave() {
  const TIde& Ide = NFe.ide;
  const std::string Documento = NFe.avulsa.CNPJ.empty() ? NFe.emit.CNPJCPF : NFe.avulsa.CNPJ;
  const int Codigo = Ide.cNF == -1 ? 0 : (Ide.cNF <= -2 ? -1 : Ide.cNF);
  FChaveAcesso = MontaChaveAcesso(Ide.cUF, Documento, Ide.serie,
                                  AjustaDataHoraPorCodigoUf(Ide.cUF, Ide.dEmi), Ide.nNF,
                                  std::stoi(ConverteTipoEmissaoEmTexto(Ide.tpEmis)), Codigo,
                                  Ide.mod);
  NFe.infNFe.Id = "NFe" + FChaveAcesso;
  NFe.ide.cDV = ExtraiDigitoDaChave(FChaveAcesso);
  NFe.ide.cNF = ExtraiCodigoNumericoDaChave(FChaveAcesso);
}

bool TNFeW::GeraXml() {
  Gerador.ListaDeAlertas.clear();
  FLayout310 = NFe.infNFe.VersaoEfetiva() >= 3.10;
  MontaChave();
  Gerador.LayoutArquivoTXT.clear();
  Gerador.ArquivoFormatoXML.clear();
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
  NFe.Signature.GravaEm(Gerador, Opcoes.GerarTagAssinatura,
                        "#NFe" + SomenteDigitos(NFe.infNFe.Id));
}

// The authorisation protocol as ready text, with no blank between elements.
std::string TNFeW::Protocolo() const {
  const TProcNFe& Proc = NFe.procNFe;
  const std::string Recebimento =
      FLayout310 ? FormataDataHoraUtcPorCodigoUf(NFe.ide.cUF, Proc.dhRecbto)
                 : FormataDataHoraXml(AjustaDataHoraPorCodigoUf(NFe.ide.cUF, Proc.dhRecbto));
  std::string Texto = "<protNFe " + NFe.infNFe.AtributoVersao() + "><infProt>" +
                      Elemento("tpAmb", ConverteTipoAmbienteEmTexto(Proc.tpAmb)) +
                      Elemento("verAplic", Proc.verAplic) + Elemento("chNFe", Proc.chNFe) +
                      Elemento("dhRecbto", Recebimento) + Elemento("nProt", Proc.nProt) +
                      Elemento("digVal", Proc.digVal) +
                      Elemento("cStat", std::to_string(Proc.cStat)) +
                      Elemento("xMotivo", Proc.xMotivo);
  if (Proc.cMsg > 0 || !Proc.xMsg.empty())
    Texto += Elemento("cMsg", std::to_string(Proc.cMsg)) + Elemento("xMsg", Proc.xMsg);
  return Texto + "</infProt></protNFe>";
}

// The groups after det (totals, transport, payment and the closing groups)
// are not written yet.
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
                       FormataDataHoraUtcPorCodigoUf(Ide.cUF, Ide.dEmi), "Data de emissão");
    if (Ide.mod == 55 && Ide.dSaiEnt != 0)
      Gerador.GravaCampo(ctTexto, "B10", "dhSaiEnt", 25, 25, 0,
                         FormataDataHoraUtcPorCodigoUf(Ide.cUF, Ide.dSaiEnt),
                         "Data de saída ou entrada da mercadoria/produto");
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
                         FormataDataHoraUtcPorCodigoUf(Ide.cUF, Ide.dhCont),
                         "Data e Hora de entrada em contingencia");
    else
      Gerador.GravaCampo(ctTexto, "B28", "dhCont", 19, 19, 1, FormataDataHoraXml(Ide.dhCont),
                         "Data e Hora de entrada em contingencia");
    Gerador.GravaCampo(ctTexto, "B29", "xJust", 1, 256, 1, Ide.xJust,
                       "Justificativa de entrada em contingencia");
  }
  if (Versao >= 3.00) GravaNFref();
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

void TNFeW::GravaDet() {
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    Gerador.GravaGrupo("det nItem=\"" + std::to_string(Det.prod.nItem) + "\"", "H01");
    GravaProd(I);
    GravaImposto(I);
    Gerador.IDNivel = "H01";
    Gerador.GravaCampo(ctTexto, "V01", "infAdProd", 1, 500, 0, Det.infAdProd,
                       "Informações adicionais do Produto");
    Gerador.GravaGrupo("/det");
  }
  AlertaOcorrencias(NFe.det.Quantidade(), 990, "H02", "nItem");
}

// From layout 4.00 an item without a barcode says "SEM GTIN", in the model too.
void TNFeW::GravaGtin(std::string& Gtin, std::string_view Id, std::string_view Tag,
                      std::string_view Descricao) {
  if (NFe.infNFe.VersaoEfetiva() >= 4.00 && Vazio(Gtin)) Gtin = "SEM GTIN";
  Gerador.GravaCampo(ctTexto, Id, Tag, 0, 14, 1, Gtin, Descricao);
  if (Gtin.empty() || Gtin == "SEM GTIN") return;
  const std::string Erro = ObtemErroGtin(Gtin);
  if (!Erro.empty()) Gerador.RegistraAlerta(Id, Tag, "", Erro);
}

void TNFeW::GravaProd(size_t Item) {
  TProd& Prod = NFe.det.PegaItem(Item).prod;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  const TTipoCampoXml TipoUnitario = Versao >= 2.00 ? ctDecimal10 : ctDecimal4;
  Gerador.GravaGrupo("prod", "I01");
  Gerador.GravaCampo(ctTexto, "I02", "cProd", 1, 60, 1, Prod.cProd,
                     "Código do produto ou serviço");
  GravaGtin(Prod.cEAN, "I03", "cEAN", "Código de Barra do Item");
  Gerador.GravaCampo(ctTexto, "I03a", "cBarra", 3, 30, 0, Prod.cBarra,
                     "Código de Barras próprio ou de terceiros");
  const bool TesteNFCe = Prod.nItem == 1 && NFe.ide.tpAmb == taHomologacao && NFe.ide.mod == 65;
  Gerador.GravaCampo(
      ctTexto, "I04", "xProd", 1, 120, 1,
      TesteNFCe ? std::string("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                : Prod.xProd,
      "Descrição do Produto ou Serviço");
  Gerador.GravaCampo(ctTexto, "I05", "NCM", 2, 8, Versao >= 2.00 ? 1 : 0, Prod.NCM, "Código NCM");
  const size_t DigitosNcm = SomenteDigitos(Prod.NCM).size();
  if (DigitosNcm != 2 && DigitosNcm != 8)
    Gerador.RegistraAlerta("I05", "NCM", "", ConteudoInvalido);
  GravaNVE(Item);
  const std::string Cest = SomenteDigitos(Prod.CEST);
  if (Versao >= 4.00) {
    if (!Cest.empty()) {
      Gerador.GravaCampo(ctTexto, "I05c", "CEST", 7, 7, 1, Cest,
                         "Código Identificador da Substitução Tributária");
      Gerador.GravaCampo(ctTexto, "I05d", "indEscala", 1, 1, 0,
                         ConverteIndEscalaEmTexto(Prod.indEscala),
                         "Indicador de Escala de Produção");
      Gerador.GravaCampo(ctTexto, "I05e", "CNPJFab", 14, 14, 0, Prod.CNPJFab,
                         "CNPJ do Fabricante da Mercadoria");
    }
    Gerador.GravaCampo(ctTexto, "I05f", "cBenef", 8, 10, 0, Prod.cBenef,
                       "Código de Benefício Fiscal na UF aplicado ao item");
  } else {
    Gerador.GravaCampo(ctTexto, "I05w", "CEST", 7, 7, 0, Cest,
                       "Código Identificador da Substitução Tributária");
  }
  Gerador.GravaCampo(ctTexto, "I06", "EXTIPI", 2, 3, 0, Prod.EXTIPI, "EX_TIPI");
  Gerador.GravaCampo(ctDigitos, "I08", "CFOP", 4, 4, 1, SomenteDigitos(Prod.CFOP), "CFOP");
  Gerador.GravaCampo(ctTexto, "I09", "uCom", 1, 6, 1, Prod.uCom, "Unidade Comercial");
  Gerador.GravaCampo(ctDecimal4, "I10", "qCom", 0, 15, 1, Prod.qCom, "Quantidade Comercial");
  Gerador.GravaCampo(TipoUnitario, "I10a", "vUnCom", 0, 21, 1, Prod.vUnCom,
                     "Valor Unitário de Comercialização");
  Gerador.GravaCampo(ctDecimal2, "I11", "vProd", 0, 15, 1, Prod.vProd,
                     "Valor Total Bruto dos Produtos ou Serviços");
  GravaGtin(Prod.cEANTrib, "I12", "cEANTrib", "Código de Barra do Item Tributação");
  Gerador.GravaCampo(ctTexto, "I12a", "cBarraTrib", 3, 30, 0, Prod.cBarraTrib,
                     "Código de Barras próprio ou de terceiros (Tributação)");
  Gerador.GravaCampo(ctTexto, "I13", "uTrib", 1, 6, 1, Prod.uTrib, "Unidade Tributável");
  Gerador.GravaCampo(ctDecimal4, "I14", "qTrib", 0, 15, 1, Prod.qTrib, "Quantidade Tributável");
  Gerador.GravaCampo(TipoUnitario, "I14a", "vUnTrib", 0, 21, 1, Prod.vUnTrib,
                     "Valor unitário de Tributação");
  Gerador.GravaCampo(ctDecimal2, "I15", "vFrete", 0, 15, 0, Prod.vFrete, "Valor Total do Frete");
  Gerador.GravaCampo(ctDecimal2, "I16", "vSeg", 0, 15, 0, Prod.vSeg, "Valor Total do Seguro");
  Gerador.GravaCampo(ctDecimal2, "I17", "vDesc", 0, 15, 0, Prod.vDesc, "Valor do desconto");
  Gerador.GravaCampo(ctDecimal2, "I17a", "vOutro", 0, 15, 0, Prod.vOutro,
                     "Outras Despesas Acessórias");
  if (Versao >= 2.00)
    Gerador.GravaCampo(ctTexto, "I17b", "indTot", 1, 1, 1, ConverteIndTotEmTexto(Prod.indTot),
                       "Indicador de soma no total da NFe");
  GravaDI(Item);
  GravaDetExport(Item);
  Gerador.GravaCampo(ctTexto, "I30", "xPed", 1, 15, 0, Prod.xPed, "Pedido");
  Gerador.GravaCampo(ctTexto, "I31", "nItemPed", 1, 6, 0, SomenteDigitos(Prod.nItemPed),
                     "Item do Pedido de Compra da DI – adição");
  Gerador.GravaCampo(ctTexto, "I70", "nFCI", 36, 36, 0, Prod.nFCI, "Número de Controle da FCI");
  if (Versao >= 4.00) GravaRastro(Item);
  GravaVeicProd(Item);
  GravaMed(Item);
  GravaArma(Item);
  GravaComb(Item);
  Gerador.GravaCampo(ctTexto, "L109", "nRECOPI", 20, 20, 0, Prod.nRECOPI, "Número do RECOPI");
  if (!Vazio(Prod.nRECOPI) && !ValidaNumeroRecopi(Prod.nRECOPI))
    Gerador.RegistraAlerta("L109", "nRECOPI", "", ConteudoInvalido);
  Gerador.GravaGrupo("/prod");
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

// The tax groups themselves are not written yet: only the frame and the
// approximate total of taxes.
void TNFeW::GravaImposto(size_t Item) {
  Gerador.GravaGrupo("imposto", "M01");
  Gerador.GravaCampo(ctDecimal2, "M02", "vTotTrib", 1, 15, 0,
                     NFe.det.PegaItem(Item).imposto.vTotTrib, "Valor Aproximado Total de Tributos");
  Gerador.GravaGrupo("/imposto");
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
