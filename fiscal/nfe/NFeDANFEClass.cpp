/*
 * Builds the texts a printed NF-e shows whatever its page layout: the additions to an item's
 * description, its discount and tax figures, and the complementary information.
 * MontaComplementoItem joins the base class's text, the tax line and the product detail blocks of
 * one item, while MontaInformacoesComplementares joins the pieces that concern the whole note.
 * These methods read the note and the option fields without changing them. A piece that does not
 * apply comes back as an empty string, so the two joining methods can concatenate without testing.
 */
#include "fiscal/nfe/NFeDANFEClass.h"

#include <algorithm>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/nfe/NFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"

namespace {

std::string Duas(double Valor) { return FormataComMascara(Valor, ",0.00"); }
std::string Tres(double Valor) { return FormataComMascara(Valor, ",0.000"); }
std::string Quatro(double Valor) { return FormataComMascara(Valor, ",0.0000"); }
// Amounts become floating point only to be formatted or to work out a percentage; sums such as
// Base in MontaTributosItem stay in Currency.
double Real(Currency Valor) { return static_cast<double>(Valor.ParaReal()); }
std::string Data(TDateTime Valor) { return FormatDateTime("dd/mm/yyyy", Valor); }

// Adds Rotulo (once per run of the same label) and the bracketed text.
void AcrescentaReferencia(std::string& Lista, const std::string& Rotulo, const std::string& Texto) {
  // The first reference opens the list without a comma. Two NF-e keys K1 and K2 give "NFe
  // Ref.:(K1), (K2)".
  if (Lista.empty())
    Lista = Rotulo;
  else if (Lista.find(Rotulo) != std::string::npos)
    Lista += ", ";
  else
    Lista += ", " + Rotulo;
  Lista += "(" + Texto + ")";
}

}  // namespace

TVEZuNFeDANFEClass::TVEZuNFeDANFEClass() {
  // A bitset starts with every bit clear, so only these seven vehicle fields print until a caller
  // turns others on.
  for (TDetVeiculo Membro : {dv_chassi, dv_xCor, dv_nSerie, dv_tpComb, dv_nMotor, dv_anoMod,
                             dv_anoFab})
    DetVeiculos.set(Membro);
  // set() without an argument turns on every bit, so the other detail groups print all their
  // selectable fields by default.
  DetMedicamentos.set();
  DetArmamentos.set();
  DetCombustiveis.set();
  DetRastros.set();
}

void TVEZuNFeDANFEClass::AtribuiTributosPercentual(TdfPercentualTributos Valor) {
  FTributosPercentual = Valor;
  // Clearing the fixed percentage here keeps a stale one from coming back when the base later
  // returns to ptPersonalizado.
  if (Valor != ptPersonalizado) FTributosPercentualPersonalizado = 0;
}

void TVEZuNFeDANFEClass::AtribuiTributosPercentualPersonalizado(double Valor) {
  // The base must be set first: a value of 12.5 given under ptValorProdutos is stored as 0, and
  // changing to ptPersonalizado afterwards does not recover it.
  FTributosPercentualPersonalizado = FTributosPercentual == ptPersonalizado ? Valor : 0;
}

std::string TVEZuNFeDANFEClass::MontaComplementoItem(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item)) return {};
  // The qualified name calls the base version directly; an unqualified call would dispatch back to
  // this override and recurse. The tax line does not depend on ImprimeDetalhamentoEspecifico.
  std::string Texto = TVEZuDFeDANFeReport::MontaComplementoItem(NFe, Item) +
                      MontaTributosItem(NFe, Item);
  if (ImprimeDetalhamentoEspecifico) {
    // Each block tests its own data, so an ordinary product adds nothing here. The calls are
    // virtual, and a derived class can replace one block without touching the others.
    Texto += MontaDetalheVeiculo(NFe, Item) + MontaDetalheMedicamentos(NFe, Item) +
             MontaDetalheRastros(NFe, Item) + MontaDetalheArmamentos(NFe, Item) +
             MontaDetalheCombustivel(NFe, Item);
  }
  return Texto;
}

std::string TVEZuNFeDANFEClass::MontaTributosItem(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item) || !ExibeTotalTributosItem) return {};
  // The index is checked before this cast, which would turn a negative Item into a huge position.
  const TDetCollectionItem& Det = NFe.det.PegaItem(static_cast<size_t>(Item));
  const Currency vTotTrib = Det.imposto.vTotTrib;
  if (vTotTrib == Currency()) return {};
  std::string Texto = SeparadorDetalhes() + "Val Aprox Tributos: " + Duas(Real(vTotTrib));
  const TProd& P = Det.prod;
  // With ptValorNF the base is what the item adds to the note: product, freight, insurance, other
  // expenses, IPI and ICMS ST. Otherwise it is the product value alone.
  const Currency Base = FTributosPercentual == ptValorNF
                            ? P.vProd + P.vFrete + P.vSeg + P.vOutro + Det.imposto.IPI.vIPI +
                                  Det.imposto.ICMS.vICMSST
                            : P.vProd;
  // Taxes of 18 on a base of 200 show 18 * 100 / 200 = 9%. A zero base would divide by zero, so
  // the amount is then printed without a percentage.
  if (Base != Currency()) Texto += " (" + Duas(Real(vTotTrib) * 100 / Real(Base)) + "%)";
  return Texto;
}

std::string TVEZuNFeDANFEClass::MontaDetalheVeiculo(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item)) return {};
  const TveicProd& V = NFe.det.PegaItem(static_cast<size_t>(Item)).prod.veicProd;
  // The chassis number marks the presence of vehicle data; without it the whole block is left out.
  if (V.chassi.empty()) return {};
  const std::string Sep = SeparadorDetalhes();
  // The order of this table is the printing order. All entries are built, descriptions included,
  // before the selection is applied, so the table does not need to follow the enum's order.
  const std::pair<TDetVeiculo, std::string> Entradas[] = {
      {dv_tpOp, "TIPO DA OPERAÇÃO: " + DescreveTipoOperacaoVeiculo(V.tpOp)},
      {dv_chassi, "CHASSI: " + V.chassi},
      {dv_cCor, "CÓDIGO DA COR: " + V.cCor},
      {dv_xCor, "NOME DA COR: " + V.xCor},
      {dv_pot, "POTÊNCIA DO MOTOR: " + V.pot},
      {dv_cilin, "CILINDRADAS: " + V.cilin},
      {dv_pesoL, "PESO LÍQUIDO: " + V.pesoL},
      {dv_pesoB, "PESO BRUTO: " + V.pesoB},
      {dv_nSerie, "NÚMERO DE SÉRIE: " + V.nSerie},
      {dv_tpComb, "COMBUSTÍVEL: " + DescreveCombustivelVeiculo(V.tpComb)},
      {dv_nMotor, "NÚMERO DO MOTOR: " + V.nMotor},
      {dv_CMT, "CAP. MÁX. TRAÇÃO: " + V.CMT},
      {dv_dist, "DISTÂNCIA ENTRE EIXOS: " + V.dist},
      {dv_anoMod, "ANO DO MODELO: " + std::to_string(V.anoMod)},
      {dv_anoFab, "ANO DE FABRICAÇÃO: " + std::to_string(V.anoFab)},
      {dv_tpPint, "TIPO DE PINTURA: " + V.tpPint},
      {dv_tpVeic, "TIPO DE VEÍCULO: " + DescreveTipoVeiculo(V.tpVeic)},
      {dv_espVeic, "ESPÉCIE DO VEÍCULO: " + DescreveEspecieVeiculo(V.espVeic)},
      {dv_VIN, "VIN (CHASSI): " + DescreveVin(V.VIN)},
      {dv_condVeic, "CONDIÇÃO DO VEÍCULO: " + DescreveCondicaoVeiculo(V.condVeic)},
      {dv_cMod, "CÓDIGO MARCA MODELO: " + V.cMod},
      {dv_cCorDENATRAN, "CÓDIGO COR DENATRAN: " + DescreveCorVeiculo(V.cCorDENATRAN)},
      {dv_lota, "CAPACIDADE MÁXIMA DE LOTAÇÃO: " + std::to_string(V.lota)},
      {dv_tpRest, "RESTRIÇÃO: " + DescreveRestricaoVeiculo(V.tpRest)},
  };
  // The leading separator detaches the block from the text before it, and each entry brings its
  // own closing one. With no field selected the result is that single separator.
  std::string Texto = Sep;
  for (const auto& [Membro, Entrada] : Entradas)
    if (DetVeiculos.test(Membro)) Texto += Entrada + Sep;
  return Texto;
}

std::string TVEZuNFeDANFEClass::MontaDetalheMedicamentos(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item)) return {};
  const TmedCollection& Lista = NFe.det.PegaItem(static_cast<size_t>(Item)).prod.med;
  if (Lista.Quantidade() == 0) return {};
  const std::string Sep = SeparadorDetalhes();
  std::string Texto = Sep;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TmedCollectionItem& M = Lista.PegaItem(I);
    // From layout 4 the ANVISA code replaces the lot fields and is printed whatever
    // DetMedicamentos says; lots then come through the rastro groups, which MontaDetalheRastros
    // prints.
    if (NFe.infNFe.VersaoEfetiva() >= 4) {
      Texto += "C.P. ANVISA " + M.cProdANVISA + Sep;
    } else {
      if (DetMedicamentos.test(dm_nLote)) Texto += "LOTE: " + M.nLote + Sep;
      if (DetMedicamentos.test(dm_qLote)) Texto += "QTD: " + Tres(Real(M.qLote)) + Sep;
      if (DetMedicamentos.test(dm_dFab)) Texto += "FAB: " + Data(M.dFab) + Sep;
      if (DetMedicamentos.test(dm_dVal)) Texto += "VAL: " + Data(M.dVal) + Sep;
    }
    // The maximum consumer price applies to both layouts and is skipped when zero.
    if (DetMedicamentos.test(dm_vPMC) && M.vPMC > Currency())
      Texto += "PMC: R$" + Duas(Real(M.vPMC)) + Sep;
  }
  return Texto;
}

std::string TVEZuNFeDANFEClass::MontaDetalheArmamentos(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item)) return {};
  const TarmaCollection& Lista = NFe.det.PegaItem(static_cast<size_t>(Item)).prod.arma;
  if (Lista.Quantidade() == 0) return {};
  const std::string Sep = SeparadorDetalhes();
  std::string Texto = Sep;
  // Every weapon of the item repeats the selected fields, in list order.
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TarmaCollectionItem& A = Lista.PegaItem(I);
    if (DetArmamentos.test(da_tpArma)) Texto += "TIPO DE ARMA: " + DescreveTipoArma(A.tpArma) + Sep;
    if (DetArmamentos.test(da_nSerie)) Texto += "No. SÉRIE ARMA: " + A.nSerie + Sep;
    if (DetArmamentos.test(da_nCano)) Texto += "No. SÉRIE CANO: " + A.nCano + Sep;
    if (DetArmamentos.test(da_descr)) Texto += "DESCRIÇÃO ARMA: " + A.descr + Sep;
  }
  return Texto;
}

std::string TVEZuNFeDANFEClass::MontaDetalheCombustivel(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item)) return {};
  const TComb& C = NFe.det.PegaItem(static_cast<size_t>(Item)).prod.comb;
  // A positive ANP code marks the item as fuel; zero means that the group was not filled.
  if (C.cProdANP <= 0) return {};
  const std::string Sep = SeparadorDetalhes();
  std::string Texto = Sep;
  if (DetCombustiveis.test(dc_cProdANP))
    Texto += "CÓD. PRODUTO ANP: " + std::to_string(C.cProdANP) + Sep;
  if (DetCombustiveis.test(dc_CODIF) && !C.CODIF.empty())
    Texto += "AUTORIZAÇÃO/CODIF: " + C.CODIF + Sep;
  if (DetCombustiveis.test(dc_qTemp) && C.qTemp > Currency())
    Texto += "QTD. FATURADA TEMP. AMBIENTE: " + Quatro(Real(C.qTemp)) + Sep;
  if (DetCombustiveis.test(dc_UFCons)) Texto += "UF DE CONSUMO: " + C.UFCons + Sep;
  // The three CIDE fields print only when there is a taxed quantity, whatever the selection says.
  if (C.CIDE.qBCProd > Currency()) {
    if (DetCombustiveis.test(dc_qBCProd))
      Texto += "BASE DE CÁLCULO CIDE: " + Quatro(Real(C.CIDE.qBCProd)) + Sep;
    if (DetCombustiveis.test(dc_vAliqProd))
      Texto += "ALÍQUOTA CIDE: " + Quatro(Real(C.CIDE.vAliqProd)) + Sep;
    if (DetCombustiveis.test(dc_vCIDE)) Texto += "VALOR CIDE: " + Duas(Real(C.CIDE.vCIDE)) + Sep;
  }
  const Tencerrante& E = C.encerrante;
  // The pump readings have no selection bit: a nozzle number above zero is enough to print them.
  // The pump number alone is optional within the block.
  if (E.nBico > 0) {
    Texto += "ENCERRANTE" + Sep + "BICO: " + std::to_string(E.nBico) + Sep;
    if (E.nBomba > 0) Texto += "BOMBA: " + std::to_string(E.nBomba) + Sep;
    Texto += "TANQUE: " + std::to_string(E.nTanque) + Sep;
    Texto += "NO INÍCIO: " + Tres(Real(E.vEncIni)) + Sep;
    Texto += "NO FINAL: " + Tres(Real(E.vEncFin)) + Sep;
  }
  return Texto;
}

std::string TVEZuNFeDANFEClass::MontaDetalheRastros(const TNFe& NFe, int Item) const {
  // Testing the selection first avoids returning a lone separator when no lot field is wanted.
  if (!ItemValido(NFe, Item) || DetRastros.none()) return {};
  const TRastroCollection& Lista = NFe.det.PegaItem(static_cast<size_t>(Item)).prod.rastro;
  if (Lista.Quantidade() == 0) return {};
  const std::string Sep = SeparadorDetalhes();
  std::string Texto = Sep;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TRastroCollectionItem& R = Lista.PegaItem(I);
    if (DetRastros.test(dr_nLote)) Texto += "LOTE: " + R.nLote + Sep;
    if (DetRastros.test(dr_qLote)) Texto += "QTD: " + Duas(Real(R.qLote)) + Sep;
    if (DetRastros.test(dr_dFab)) Texto += "FAB: " + Data(R.dFab) + Sep;
    if (DetRastros.test(dr_dVal)) Texto += "VAL: " + Data(R.dVal) + Sep;
    if (DetRastros.test(dr_cAgreg) && !R.cAgreg.empty())
      Texto += "C.AGREGAÇÃO: " + R.cAgreg + Sep;
  }
  return Texto;
}

TDecimal TVEZuNFeDANFEClass::CalculaDescontoItem(Currency vDesc, const TDecimal& vUnCom, Currency qCom) const {
  const TDecimal Desconto = TDecimal::DeCurrency(vDesc), Quantidade = TDecimal::DeCurrency(qCom);
  // Without the percentage option the discount goes back as an amount, with no test on price or
  // quantity.
  if (!ImprimeDescPorPercentual) return Desconto;
  // A percentage needs all three values positive. Anything else gives zero, which also keeps a
  // zero gross value out of the division.
  if (!(Desconto > TDecimal() && vUnCom > TDecimal() && Quantidade > TDecimal())) return TDecimal(0, 2);
  // The item's gross value exact; only a product beyond the range gives up
  // its last decimals, far below the percentage's two.
  for (int Escala = std::min(TDecimal::EscalaMaxima, vUnCom.Escala() + Quantidade.Escala());; --Escala) {
    try {
      const TDecimal Bruto = TDecimal::Produto(vUnCom, Quantidade, Escala);
      if (Bruto.EhZero()) return TDecimal(0, 2);
      // A discount of 5 on 4 units at 10 gives 5 * 100 / 40 = 12.50.
      return TDecimal::Proporcao(Desconto, TDecimal(100, 0), Bruto, 2);
    } catch (const EOverflow&) {
      // Each overflow retries with one place fewer. At scale 0 nothing is left to drop, so the
      // exception goes on to the caller.
      if (Escala == 0) throw;
    }
  }
}

double TVEZuNFeDANFEClass::CalculaPercentualTributos(double vTotTrib, double vProd,
                                                     double vNF) const {
  switch (FTributosPercentual) {
    // Taxes of 30 on products worth 200 give 15. A base that is zero or negative gives 0 instead
    // of a division.
    case ptValorProdutos: return vProd > 0 ? vTotTrib * 100 / vProd : 0;
    case ptValorNF: return vNF > 0 ? vTotTrib * 100 / vNF : 0;
    case ptPersonalizado: return FTributosPercentualPersonalizado;
  }
  return 0;
}

bool TVEZuNFeDANFEClass::MostraDescAcrescItem(double Valor) const {
  switch (ImprimeDescAcrescItem) {
    case idaiSempre: return true;
    case idaiNunca: return false;
    // Zero and negative values both count as having nothing to show.
    case idaiComValor: return Valor > 0;
  }
  return false;
}

std::string TVEZuNFeDANFEClass::MontaDocumentosReferenciados(const TNFe& NFe) const {
  if (!ExibeDadosDocReferenciados) return {};
  std::string Lista;
  for (size_t I = 0; I < NFe.ide.NFref.Quantidade(); ++I) {
    const TNFrefCollectionItem& R = NFe.ide.NFref.PegaItem(I);
    if (!R.refNFe.empty()) {
      // The model is the 21st and 22nd characters of the access key. The length test matters
      // because substr throws when the start lies beyond the end of the text.
      const std::string Modelo = R.refNFe.size() >= 22 ? R.refNFe.substr(20, 2) : std::string();
      const char* Rotulo = Modelo == "59" ? "CFe-SAT Ref.:" : Modelo == "65" ? "NFCe Ref.:" : "NFe Ref.:";
      AcrescentaReferencia(Lista, Rotulo, FormataChaveAcessoEspacada(R.refNFe));
    }
    // These are separate tests, not alternatives, so one entry contributes every kind of reference
    // that it has filled.
    if (!R.refCTe.empty())
      AcrescentaReferencia(Lista, "CTe Ref.:", FormataChaveAcessoEspacada(R.refCTe));
    if (R.refECF.mod != ecVazio)
      AcrescentaReferencia(Lista, "ECF Ref.:",
                           "modelo: " + ConverteModeloEcfEmTexto(R.refECF.mod) +
                               " ECF: " + R.refECF.nECF + " COO: " + R.refECF.nCOO);
    if (!R.refNF.CNPJ.empty())
      AcrescentaReferencia(Lista, "NF Ref.:",
                           "série: " + std::to_string(R.refNF.serie) +
                               " número: " + std::to_string(R.refNF.nNF) +
                               " emit: " + FormataCnpjOuCpf(R.refNF.CNPJ) +
                               " modelo: " + std::to_string(R.refNF.mod));
    if (R.refNFP.nNF > 0)
      AcrescentaReferencia(Lista, "NFP Ref.:",
                           "série: " + std::to_string(R.refNFP.serie) +
                               " número: " + std::to_string(R.refNFP.nNF) +
                               " modelo: " + R.refNFP.mod +
                               " emit: " + FormataCnpjOuCpf(R.refNFP.CNPJCPF) +
                               " IE: " + R.refNFP.IE +
                               " UF: " + ConverteCodigoUfEmSigla(R.refNFP.cUF));
  }
  return Lista.empty() ? Lista : Lista + SeparadorDetalhes();
}

std::string TVEZuNFeDANFEClass::MontaTextoContingencia(const TNFe& NFe) const {
  switch (NFe.ide.tpEmis) {
    case teNormal: return {};
    // A start date of 0 means not informed; it and an empty reason are replaced by a space, so
    // their labels still appear.
    case teDPEC:
      return "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL "
             "DO BRASIL;DATA/HORA INÍCIO: " +
             (NFe.ide.dhCont == 0 ? std::string(" ")
                                  : FormatDateTime("dd/mm/yyyy hh:nn:ss", NFe.ide.dhCont)) +
             ";MOTIVO CONTINGÊNCIA: " + (NFe.ide.xJust.empty() ? std::string(" ") : NFe.ide.xJust) +
             ";";
    default: return "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS;";
  }
}

std::string TVEZuNFeDANFEClass::MontaProtocoloAutorizacao(const TNFe& NFe) const {
  // The protocol line is limited to these two emission types and to a protocol whose status is
  // 100.
  if ((NFe.ide.tpEmis != teContingencia && NFe.ide.tpEmis != teFSDA) || NFe.procNFe.cStat != 100)
    return {};
  return "PROTOCOLO DE AUTORIZAÇÃO DE USO: " + NFe.procNFe.nProt + " " +
         FormatDateTime("dd/mm/yyyy hh:nn:ss", NFe.procNFe.dhRecbto) + ";";
}

std::string TVEZuNFeDANFEClass::MontaInscricaoSuframa(const TNFe& NFe) const {
  if (NFe.dest.ISUF.empty() || !ExibeDadosInscricaoSuframa) return {};
  return "INSCRIÇÃO SUFRAMA: " + NFe.dest.ISUF + ";";
}

std::string TVEZuNFeDANFEClass::MontaPagamentos(const TNFe& NFe) const {
  // The payments belong to this text only under eipAdicionais; with the other options this method
  // adds nothing.
  if (ExibeCampoDePagamento != eipAdicionais) return {};
  std::string Texto;
  for (size_t I = 0; I < NFe.pag.Quantidade(); ++I) {
    const TpagCollectionItem& P = NFe.pag.PegaItem(I);
    Texto += (I == 0 ? "Pagamento(s): (" : ", ") + DescreveFormaPagamento(P.tPag, P.xPag) +
             " R$" + Duas(Real(P.vPag));
  }
  // The parenthesis opened before the first payment is closed here, so an empty list must return
  // before it. Payments A and B read "Pagamento(s): (A R$..., B R$...)".
  return Texto.empty() ? Texto : Texto + ")" + SeparadorDetalhes();
}

std::string TVEZuNFeDANFEClass::MontaInformacoesComplementares(const TNFe& NFe) const {
  // This order is the printed order. Pieces end in their own separator, so a new one must do the
  // same or it will run into the next.
  const std::string Texto = MontaProtocoloAutorizacao(NFe) + MontaInscricaoSuframa(NFe) +
                            MontaPagamentos(NFe) + MontaDocumentosReferenciados(NFe) +
                            MontaInfAdFisco(NFe) + MontaObsFisco(NFe) + MontaProcRef(NFe) +
                            MontaObsCont(NFe) + MontaInfCpl(NFe) + MontaTextoContingencia(NFe);
  // The replacement runs last, over the joined text, so semicolons typed in the note's own remarks
  // break lines too.
  return TrocaPontoEVirgula(Texto, "\r\n");
}
