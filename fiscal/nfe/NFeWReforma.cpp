// The writer's groups of the tax reform (package PL_010): the purchase and
// advance-payment groups of the identification, "IS" and "IBSCBS" of each
// item, the item's total and referenced item, and the totals "ISTot",
// "IBSCBSTot" and "vNFTot". Values have two decimals, rates four; fields and
// groups are prepared once. A group's fields written after its subgroups
// name it again as the text layout's level, which closing a group clears.
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeW.h"

namespace {

bool Positivo(Currency Valor) { return Valor > Currency(); }

constexpr TCampoXml Valor(std::string_view Id, std::string_view Tag, std::string_view Descricao) {
  return TCampoXml(ctDecimal2, Id, Tag, 1, 15, 1, Descricao);
}

constexpr TCampoXml Taxa(std::string_view Id, std::string_view Tag, std::string_view Descricao) {
  return TCampoXml(ctDecimal4, Id, Tag, 1, 8, 1, Descricao);
}

constexpr TCampoXml Codigo(std::string_view Id, std::string_view Tag, int16_t Tamanho, std::string_view Descricao) {
  return TCampoXml(ctTexto, Id, Tag, Tamanho, Tamanho, 1, Descricao);
}

constexpr TCampoXml Quantidade(std::string_view Id, std::string_view Tag, std::string_view Descricao) {
  return TCampoXml(ctDecimal4, Id, Tag, 1, 16, 1, Descricao);
}

namespace CamposIde {
constexpr TGrupoXml CompraGov("gCompraGov");
constexpr TCampoXml TpEnteGov(ctInteiro, "B32", "tpEnteGov", 1, 1, 1, "Tipo de ente governamental");
constexpr TCampoXml PRedutor = Taxa("B33", "pRedutor", "Percentual de redução de aliquota em compra governamental");
constexpr TCampoXml TpOperGov(ctInteiro, "B34", "tpOperGov", 1, 1, 1, "Tipo de operação com o ente governamental");
constexpr TGrupoXml PagAntecipado("gPagAntecipado");
constexpr TCampoXml RefNFe = Codigo("B36", "refNFe", 44, "Chave de acesso da NF-e de antecipação de pagamento");
}  // namespace CamposIde

namespace CamposIS {
constexpr TGrupoXml Grupo("IS");
constexpr TCampoXml CSTIS = Codigo("UB02", "CSTIS", 3, "Código de Situação Tributária do Imposto Seletivo");
constexpr TCampoXml CClassTribIS =
    Codigo("UB03", "cClassTribIS", 6, "Código de Classificação Tributária do Imposto Seletivo");
constexpr TCampoXml VBCIS = Valor("UB04", "vBCIS", "Valor da Base de Cálculo do Imposto Seletivo");
constexpr TCampoXml PIS = Taxa("UB05", "pIS", "Alíquota do Imposto Seletivo (percentual)");
constexpr TCampoXml PISEspec = Taxa("UB06", "pISEspec", "Alíquota do Imposto Seletivo (por valor)");
constexpr TCampoXml UTrib(ctTexto, "UB07", "uTrib", 1, 6, 1, "Unidade de medida apropriada");
constexpr TCampoXml QTrib = Quantidade("UB08", "qTrib", "Quantidade com base no campo uTrib");
constexpr TCampoXml VIS = Valor("UB09", "vIS", "Valor do Imposto Seletivo");
}  // namespace CamposIS

namespace CamposIBSCBS {
constexpr TGrupoXml Grupo("IBSCBS");
constexpr TCampoXml CST = Codigo("UB13", "CST", 3, "Código de Situação Tributária do IBS e CBS");
constexpr TCampoXml CClassTrib = Codigo("UB14", "cClassTrib", 6, "Código de Classificação Tributária do IBS e CBS");
constexpr TCampoXml IndDoacao = Codigo("UB14a", "indDoacao", 1, "Indica a natureza da operação de doação");
constexpr TGrupoXml GIBSCBS("gIBSCBS");
constexpr TCampoXml VBC = Valor("UB16", "vBC", "Base de cálculo do IBS e da CBS");
constexpr TCampoXml VIBS = Valor("UB54", "vIBS", "Valor do IBS");
constexpr TGrupoXml Dif("gDif"), DevTrib("gDevTrib"), Red("gRed");

// One share's group, its fields and the identifiers of its subgroups.
struct TParcela {
  TGrupoXml Grupo;
  std::string_view Id, IdDif, IdDevTrib, IdRed;
  TCampoXml Aliquota, PDif, VDif, VDevTrib, PRedAliq, PAliqEfet, Valor;
};
constexpr TParcela Parcela(std::string_view Grupo, std::string_view Id, std::string_view IdDif,
                           std::string_view IdDevTrib, std::string_view IdRed, std::string_view Aliquota,
                           std::string_view Tributo) {
  return {TGrupoXml(Grupo),
          Id,
          IdDif,
          IdDevTrib,
          IdRed,
          Taxa(Id, Aliquota, "Alíquota (em percentual)"),
          Taxa(IdDif, "pDif", "Percentual do diferimento"),
          ::Valor(IdDif, "vDif", "Valor do diferimento"),
          ::Valor(IdDevTrib, "vDevTrib", "Valor do tributo devolvido"),
          Taxa(IdRed, "pRedAliq", "Percentual de redução de alíquota"),
          Taxa(IdRed, "pAliqEfet", "Alíquota efetiva"),
          ::Valor(Id, Tributo, "Valor do tributo")};
}
constexpr TParcela IBSUF = Parcela("gIBSUF", "UB17", "UB17b", "UB17e", "UB17g", "pIBSUF", "vIBSUF");
constexpr TParcela IBSMun = Parcela("gIBSMun", "UB36", "UB36b", "UB36e", "UB36g", "pIBSMun", "vIBSMun");
constexpr TParcela CBS = Parcela("gCBS", "UB55", "UB55b", "UB55e", "UB55g", "pCBS", "vCBS");

constexpr TGrupoXml TribRegular("gTribRegular");
constexpr TCampoXml CSTReg = Codigo("UB69", "CSTReg", 3, "Código de Situação Tributária regular");
constexpr TCampoXml CClassTribReg = Codigo("UB70", "cClassTribReg", 6, "Código de Classificação Tributária regular");
constexpr TCampoXml PAliqEfetRegIBSUF = Taxa("UB71", "pAliqEfetRegIBSUF", "Alíquota efetiva regular do IBS da UF");
constexpr TCampoXml VTribRegIBSUF = Valor("UB72", "vTribRegIBSUF", "Valor do tributo regular do IBS da UF");
constexpr TCampoXml PAliqEfetRegIBSMun =
    Taxa("UB73", "pAliqEfetRegIBSMun", "Alíquota efetiva regular do IBS do Município");
constexpr TCampoXml VTribRegIBSMun = Valor("UB74", "vTribRegIBSMun", "Valor do tributo regular do IBS do Município");
constexpr TCampoXml PAliqEfetRegCBS = Taxa("UB75", "pAliqEfetRegCBS", "Alíquota efetiva regular da CBS");
constexpr TCampoXml VTribRegCBS = Valor("UB76", "vTribRegCBS", "Valor do tributo regular da CBS");

constexpr TGrupoXml TribCompraGov("gTribCompraGov");
constexpr TCampoXml PAliqIBSUF = Taxa("UB82b", "pAliqIBSUF", "Alíquota do IBS da UF");
constexpr TCampoXml VTribIBSUF = Valor("UB82c", "vTribIBSUF", "Valor do tributo do IBS da UF");
constexpr TCampoXml PAliqIBSMun = Taxa("UB82d", "pAliqIBSMun", "Alíquota do IBS do Município");
constexpr TCampoXml VTribIBSMun = Valor("UB82e", "vTribIBSMun", "Valor do tributo do IBS do Município");
constexpr TCampoXml PAliqCBS = Taxa("UB82f", "pAliqCBS", "Alíquota da CBS");
constexpr TCampoXml VTribCBS = Valor("UB82g", "vTribCBS", "Valor do tributo da CBS");

constexpr TGrupoXml Mono("gIBSCBSMono"), MonoPadrao("gMonoPadrao"), MonoReten("gMonoReten"), MonoRet("gMonoRet"),
    MonoDif("gMonoDif");
constexpr TCampoXml QBCMono = Quantidade("UB84b", "qBCMono", "Quantidade tributada na monofasia");
constexpr TCampoXml AdRemIBS = Taxa("UB84c", "adRemIBS", "Alíquota ad rem do IBS");
constexpr TCampoXml AdRemCBS = Taxa("UB84d", "adRemCBS", "Alíquota ad rem da CBS");
constexpr TCampoXml VIBSMono = Valor("UB84e", "vIBSMono", "Valor do IBS monofásico");
constexpr TCampoXml VCBSMono = Valor("UB84f", "vCBSMono", "Valor da CBS monofásica");
constexpr TCampoXml QBCMonoReten = Quantidade("UB85a", "qBCMonoReten", "Quantidade tributada sujeita a retenção");
constexpr TCampoXml AdRemIBSReten = Taxa("UB85b", "adRemIBSReten", "Alíquota ad rem do IBS sujeito a retenção");
constexpr TCampoXml VIBSMonoReten = Valor("UB85c", "vIBSMonoReten", "Valor do IBS monofásico sujeito a retenção");
constexpr TCampoXml AdRemCBSReten = Taxa("UB85d", "adRemCBSReten", "Alíquota ad rem da CBS sujeita a retenção");
constexpr TCampoXml VCBSMonoReten = Valor("UB85e", "vCBSMonoReten", "Valor da CBS monofásica sujeita a retenção");
constexpr TCampoXml QBCMonoRet = Quantidade("UB86a", "qBCMonoRet", "Quantidade tributada retida anteriormente");
constexpr TCampoXml AdRemIBSRet = Taxa("UB86b", "adRemIBSRet", "Alíquota ad rem do IBS retido anteriormente");
constexpr TCampoXml VIBSMonoRet = Valor("UB86c", "vIBSMonoRet", "Valor do IBS retido anteriormente");
constexpr TCampoXml AdRemCBSRet = Taxa("UB86d", "adRemCBSRet", "Alíquota ad rem da CBS retida anteriormente");
constexpr TCampoXml VCBSMonoRet = Valor("UB86e", "vCBSMonoRet", "Valor da CBS retida anteriormente");
constexpr TCampoXml PDifIBS = Taxa("UB87a", "pDifIBS", "Percentual do diferimento do imposto monofásico");
constexpr TCampoXml VIBSMonoDif = Valor("UB87b", "vIBSMonoDif", "Valor do IBS monofásico diferido");
constexpr TCampoXml PDifCBS = Taxa("UB87c", "pDifCBS", "Percentual do diferimento do imposto monofásico");
constexpr TCampoXml VCBSMonoDif = Valor("UB87d", "vCBSMonoDif", "Valor da CBS monofásica diferida");
constexpr TCampoXml VTotIBSMonoItem = Valor("UB88", "vTotIBSMonoItem", "Total de IBS monofásico do item");
constexpr TCampoXml VTotCBSMonoItem = Valor("UB89", "vTotCBSMonoItem", "Total da CBS monofásica do item");

constexpr TGrupoXml TransfCred("gTransfCred");
constexpr TCampoXml VIBSTransf = Valor("UB107", "vIBS", "Valor do IBS a ser transferido");
constexpr TCampoXml VCBSTransf = Valor("UB108", "vCBS", "Valor da CBS a ser transferida");
constexpr TGrupoXml AjusteCompet("gAjusteCompet");
constexpr TCampoXml CompetApur = Codigo("UB113", "competApur", 7, "Ano e mês de referência do período de apuração");
constexpr TCampoXml VIBSAjuste = Valor("UB114", "vIBS", "Valor do IBS");
constexpr TCampoXml VCBSAjuste = Valor("UB115", "vCBS", "Valor da CBS");
constexpr TGrupoXml EstornoCred("gEstornoCred");
constexpr TCampoXml VIBSEstCred = Valor("UB117", "vIBSEstCred", "Valor do IBS a ser estornado");
constexpr TCampoXml VCBSEstCred = Valor("UB118", "vCBSEstCred", "Valor da CBS a ser estornada");

constexpr TGrupoXml CredPresOper("gCredPresOper"), IBSCredPres("gIBSCredPres"), CBSCredPres("gCBSCredPres");
constexpr TCampoXml VBCCredPres = Valor("UB121", "vBCCredPres", "Valor da base de cálculo do crédito presumido");
constexpr TCampoXml CCredPres = Codigo("UB122", "cCredPres", 2, "Código de classificação do crédito presumido");
constexpr TCampoXml PCredPres = Taxa("UB123a", "pCredPres", "Percentual do crédito presumido");
constexpr TCampoXml VCredPres = Valor("UB123b", "vCredPres", "Valor do crédito presumido");
constexpr TCampoXml VCredPresCondSus =
    Valor("UB123c", "vCredPresCondSus", "Valor do crédito presumido em condição suspensiva");
constexpr TGrupoXml CredPresIBSZFM("gCredPresIBSZFM");
constexpr TCampoXml CompetApurZFM = Codigo("UB127", "competApur", 7, "Ano e mês de referência do período de apuração");
constexpr TCampoXml TpCredPresIBSZFM =
    Codigo("UB128", "tpCredPresIBSZFM", 1, "Tipo de classificação do crédito presumido de IBS na ZFM");
constexpr TCampoXml VCredPresIBSZFM = Valor("UB129", "vCredPresIBSZFM", "Valor do crédito presumido de IBS na ZFM");
}  // namespace CamposIBSCBS

namespace CamposItem {
constexpr TCampoXml VItem = Valor("VB01", "vItem", "Valor total do Item");
constexpr TGrupoXml DFeReferenciado("DFeReferenciado");
constexpr TCampoXml ChaveAcesso = Codigo("VC02", "chaveAcesso", 44, "Chave de Acesso do DFe referenciado");
constexpr TCampoXml NItem(ctInteiro, "VC03", "nItem", 1, 3, 0, "Número do item do documento referenciado");
}  // namespace CamposItem

namespace CamposTotal {
constexpr TGrupoXml ISTot("ISTot"), IBSCBSTot("IBSCBSTot"), GIBS("gIBS"), GIBSUF("gIBSUF"), GIBSMun("gIBSMun"),
    GCBS("gCBS"), GMono("gMono"), GEstornoCred("gEstornoCred");
constexpr TCampoXml VIS = Valor("W32", "vIS", "Valor total do Imposto Seletivo");
constexpr TCampoXml VBCIBSCBS = Valor("W35", "vBCIBSCBS", "Valor total da base de cálculo do IBS e da CBS");
constexpr TCampoXml VDif = Valor("W38", "vDif", "Valor total do diferimento");
constexpr TCampoXml VDevTrib = Valor("W39", "vDevTrib", "Valor total de devolução de tributos");
constexpr TCampoXml VIBSUF = Valor("W40", "vIBSUF", "Valor total do IBS da UF");
constexpr TCampoXml VIBSMun = Valor("W44", "vIBSMun", "Valor total do IBS do Município");
constexpr TCampoXml VIBS = Valor("W45", "vIBS", "Valor total do IBS");
constexpr TCampoXml VCredPres = Valor("W46", "vCredPres", "Valor total do crédito presumido");
constexpr TCampoXml VCredPresCondSus =
    Valor("W47", "vCredPresCondSus", "Valor total do crédito presumido em condição suspensiva");
constexpr TCampoXml VCBS = Valor("W51", "vCBS", "Valor total da CBS");
constexpr TCampoXml VIBSMono = Valor("W55", "vIBSMono", "Total do IBS monofásico");
constexpr TCampoXml VCBSMono = Valor("W56", "vCBSMono", "Total da CBS monofásica");
constexpr TCampoXml VIBSMonoReten = Valor("W57", "vIBSMonoReten", "Total do IBS monofásico sujeito a retenção");
constexpr TCampoXml VCBSMonoReten = Valor("W58", "vCBSMonoReten", "Total da CBS monofásica sujeita a retenção");
constexpr TCampoXml VIBSMonoRet = Valor("W59", "vIBSMonoRet", "Total do IBS monofásico retido anteriormente");
constexpr TCampoXml VCBSMonoRet = Valor("W60", "vCBSMonoRet", "Total da CBS monofásica retida anteriormente");
constexpr TCampoXml VIBSEstCred = Valor("W62", "vIBSEstCred", "Valor total do IBS estornado");
constexpr TCampoXml VCBSEstCred = Valor("W63", "vCBSEstCred", "Valor total da CBS estornada");
constexpr TCampoXml VNFTot(ctDecimal2, "W64", "vNFTot", 1, 15, 0,
                           "Valor total da NF considerando os impostos por fora IBS, CBS e IS");
}  // namespace CamposTotal

void GravaParcela(TGerador& Gerador, const CamposIBSCBS::TParcela& C, const TParcelaIBSCBS& P) {
  Gerador.GravaGrupo(C.Grupo, C.Id);
  Gerador.GravaCampo(C.Aliquota, P.pAliq);
  if (Positivo(P.gDif.pDif) || Positivo(P.gDif.vDif)) {
    Gerador.GravaGrupo(CamposIBSCBS::Dif, C.IdDif);
    Gerador.GravaCampo(C.PDif, P.gDif.pDif);
    Gerador.GravaCampo(C.VDif, P.gDif.vDif);
    Gerador.FechaGrupo(CamposIBSCBS::Dif);
  }
  if (Positivo(P.vDevTrib)) {
    Gerador.GravaGrupo(CamposIBSCBS::DevTrib, C.IdDevTrib);
    Gerador.GravaCampo(C.VDevTrib, P.vDevTrib);
    Gerador.FechaGrupo(CamposIBSCBS::DevTrib);
  }
  // A government purchase's reducer lowers the effective rate without a reduction share.
  if (Positivo(P.gRed.pRedAliq) || Positivo(P.gRed.pAliqEfet)) {
    Gerador.GravaGrupo(CamposIBSCBS::Red, C.IdRed);
    Gerador.GravaCampo(C.PRedAliq, P.gRed.pRedAliq);
    Gerador.GravaCampo(C.PAliqEfet, P.gRed.pAliqEfet);
    Gerador.FechaGrupo(CamposIBSCBS::Red);
  }
  Gerador.IDNivel = C.Id;
  Gerador.GravaCampo(C.Valor, P.vTrib);
  Gerador.FechaGrupo(C.Grupo);
}

void GravaCredPres(TGerador& Gerador, const TGrupoXml& Grupo, std::string_view Id, const TCredPresRTC& C) {
  if (!Positivo(C.pCredPres)) return;
  Gerador.GravaGrupo(Grupo, Id);
  Gerador.GravaCampo(CamposIBSCBS::PCredPres, C.pCredPres);
  if (Positivo(C.vCredPresCondSus))
    Gerador.GravaCampo(CamposIBSCBS::VCredPresCondSus, C.vCredPresCondSus);
  else
    Gerador.GravaCampo(CamposIBSCBS::VCredPres, C.vCredPres);
  Gerador.FechaGrupo(Grupo);
}

}  // namespace

void TNFeW::GravaCompraGov() {
  const TIde& Ide = NFe.ide;
  if (Ide.gCompraGov.tpEnteGov != 0) {
    Gerador.GravaGrupo(CamposIde::CompraGov, "B31");
    Gerador.GravaCampo(CamposIde::TpEnteGov, Ide.gCompraGov.tpEnteGov);
    Gerador.GravaCampo(CamposIde::PRedutor, Ide.gCompraGov.pRedutor);
    Gerador.GravaCampo(CamposIde::TpOperGov, Ide.gCompraGov.tpOperGov);
    Gerador.FechaGrupo(CamposIde::CompraGov);
  }
  if (Ide.gPagAntecipado.Quantidade() == 0) return;
  Gerador.GravaGrupo(CamposIde::PagAntecipado, "B35");
  // Each key on a line of its own in the text layout.
  for (size_t I = 0; I < Ide.gPagAntecipado.Quantidade(); ++I) {
    Gerador.DefineIdNivel("B36");
    Gerador.GravaCampo(CamposIde::RefNFe, Ide.gPagAntecipado.PegaItem(I).refNFe);
  }
  Gerador.FechaGrupo(CamposIde::PagAntecipado);
}

void TNFeW::GravaIS(size_t Item) {
  const TIS& S = NFe.det.PegaItem(Item).imposto.IS;
  Gerador.GravaGrupo(CamposIS::Grupo, "UB01");
  Gerador.GravaCampo(CamposIS::CSTIS, S.CSTIS);
  Gerador.GravaCampo(CamposIS::CClassTribIS, S.cClassTribIS);
  if (Positivo(S.vBCIS) || Positivo(S.pIS) || Positivo(S.vIS)) {
    Gerador.GravaCampo(CamposIS::VBCIS, S.vBCIS);
    Gerador.GravaCampo(CamposIS::PIS, S.pIS);
    if (Positivo(S.pISEspec)) Gerador.GravaCampo(CamposIS::PISEspec, S.pISEspec);
    if (!S.uTrib.empty()) {
      Gerador.GravaCampo(CamposIS::UTrib, S.uTrib);
      Gerador.GravaCampo(CamposIS::QTrib, S.qTrib);
    }
    Gerador.GravaCampo(CamposIS::VIS, S.vIS);
  }
  Gerador.FechaGrupo(CamposIS::Grupo);
}

void TNFeW::GravaGrupoIBSCBS(const TgIBSCBS& G) {
  using namespace CamposIBSCBS;
  Gerador.GravaGrupo(GIBSCBS, "UB15");
  Gerador.GravaCampo(VBC, G.vBC);
  GravaParcela(Gerador, IBSUF, G.gIBSUF);
  GravaParcela(Gerador, IBSMun, G.gIBSMun);
  Gerador.IDNivel = "UB15";
  Gerador.GravaCampo(VIBS, G.vIBS);
  GravaParcela(Gerador, CBS, G.gCBS);
  const TTribRegular& R = G.gTribRegular;
  if (!R.CSTReg.empty()) {
    Gerador.GravaGrupo(TribRegular, "UB68");
    Gerador.GravaCampo(CSTReg, R.CSTReg);
    Gerador.GravaCampo(CClassTribReg, R.cClassTribReg);
    Gerador.GravaCampo(PAliqEfetRegIBSUF, R.pAliqEfetRegIBSUF);
    Gerador.GravaCampo(VTribRegIBSUF, R.vTribRegIBSUF);
    Gerador.GravaCampo(PAliqEfetRegIBSMun, R.pAliqEfetRegIBSMun);
    Gerador.GravaCampo(VTribRegIBSMun, R.vTribRegIBSMun);
    Gerador.GravaCampo(PAliqEfetRegCBS, R.pAliqEfetRegCBS);
    Gerador.GravaCampo(VTribRegCBS, R.vTribRegCBS);
    Gerador.FechaGrupo(TribRegular);
  }
  const TTribCompraGov& C = G.gTribCompraGov;
  if (Positivo(C.pAliqIBSUF) || Positivo(C.pAliqIBSMun) || Positivo(C.pAliqCBS)) {
    Gerador.GravaGrupo(TribCompraGov, "UB82a");
    Gerador.GravaCampo(PAliqIBSUF, C.pAliqIBSUF);
    Gerador.GravaCampo(VTribIBSUF, C.vTribIBSUF);
    Gerador.GravaCampo(PAliqIBSMun, C.pAliqIBSMun);
    Gerador.GravaCampo(VTribIBSMun, C.vTribIBSMun);
    Gerador.GravaCampo(PAliqCBS, C.pAliqCBS);
    Gerador.GravaCampo(VTribCBS, C.vTribCBS);
    Gerador.FechaGrupo(TribCompraGov);
  }
  Gerador.FechaGrupo(GIBSCBS);
}

void TNFeW::GravaMonofasia(const TIBSCBSMono& M) {
  using namespace CamposIBSCBS;
  Gerador.GravaGrupo(Mono, "UB84");
  if (Positivo(M.qBCMono)) {
    Gerador.GravaGrupo(MonoPadrao, "UB84a");
    Gerador.GravaCampo(QBCMono, M.qBCMono);
    Gerador.GravaCampo(AdRemIBS, M.adRemIBS);
    Gerador.GravaCampo(AdRemCBS, M.adRemCBS);
    Gerador.GravaCampo(VIBSMono, M.vIBSMono);
    Gerador.GravaCampo(VCBSMono, M.vCBSMono);
    Gerador.FechaGrupo(MonoPadrao);
  }
  if (Positivo(M.qBCMonoReten)) {
    Gerador.GravaGrupo(MonoReten, "UB85");
    Gerador.GravaCampo(QBCMonoReten, M.qBCMonoReten);
    Gerador.GravaCampo(AdRemIBSReten, M.adRemIBSReten);
    Gerador.GravaCampo(VIBSMonoReten, M.vIBSMonoReten);
    Gerador.GravaCampo(AdRemCBSReten, M.adRemCBSReten);
    Gerador.GravaCampo(VCBSMonoReten, M.vCBSMonoReten);
    Gerador.FechaGrupo(MonoReten);
  }
  if (Positivo(M.qBCMonoRet)) {
    Gerador.GravaGrupo(MonoRet, "UB86");
    Gerador.GravaCampo(QBCMonoRet, M.qBCMonoRet);
    Gerador.GravaCampo(AdRemIBSRet, M.adRemIBSRet);
    Gerador.GravaCampo(VIBSMonoRet, M.vIBSMonoRet);
    Gerador.GravaCampo(AdRemCBSRet, M.adRemCBSRet);
    Gerador.GravaCampo(VCBSMonoRet, M.vCBSMonoRet);
    Gerador.FechaGrupo(MonoRet);
  }
  if (Positivo(M.pDifIBS) || Positivo(M.pDifCBS)) {
    Gerador.GravaGrupo(MonoDif, "UB87");
    Gerador.GravaCampo(PDifIBS, M.pDifIBS);
    Gerador.GravaCampo(VIBSMonoDif, M.vIBSMonoDif);
    Gerador.GravaCampo(PDifCBS, M.pDifCBS);
    Gerador.GravaCampo(VCBSMonoDif, M.vCBSMonoDif);
    Gerador.FechaGrupo(MonoDif);
  }
  Gerador.IDNivel = "UB84";
  Gerador.GravaCampo(VTotIBSMonoItem, M.vTotIBSMonoItem);
  Gerador.GravaCampo(VTotCBSMonoItem, M.vTotCBSMonoItem);
  Gerador.FechaGrupo(Mono);
}

void TNFeW::GravaIBSCBS(size_t Item) {
  using namespace CamposIBSCBS;
  const TIBSCBS& T = NFe.det.PegaItem(Item).imposto.IBSCBS;
  Gerador.GravaGrupo(CamposIBSCBS::Grupo, "UB12");
  Gerador.GravaCampo(CST, T.CST);
  Gerador.GravaCampo(CClassTrib, T.cClassTrib);
  if (T.indDoacao) Gerador.GravaCampo(IndDoacao, "1");
  switch (T.Grupo) {
    case giIBSCBS: GravaGrupoIBSCBS(T.gIBSCBS); break;
    case giMono: GravaMonofasia(T.gIBSCBSMono); break;
    case giTransfCred:
      Gerador.GravaGrupo(TransfCred, "UB106");
      Gerador.GravaCampo(VIBSTransf, T.gTransfCred.vIBS);
      Gerador.GravaCampo(VCBSTransf, T.gTransfCred.vCBS);
      Gerador.FechaGrupo(TransfCred);
      break;
    case giAjusteCompet:
      Gerador.GravaGrupo(AjusteCompet, "UB112");
      Gerador.GravaCampo(CompetApur, T.gAjusteCompet.competApur);
      Gerador.GravaCampo(VIBSAjuste, T.gAjusteCompet.vIBS);
      Gerador.GravaCampo(VCBSAjuste, T.gAjusteCompet.vCBS);
      Gerador.FechaGrupo(AjusteCompet);
      break;
    case giNenhum: break;
  }
  if (Positivo(T.gEstornoCred.vIBSEstCred) || Positivo(T.gEstornoCred.vCBSEstCred)) {
    Gerador.GravaGrupo(EstornoCred, "UB116");
    Gerador.GravaCampo(VIBSEstCred, T.gEstornoCred.vIBSEstCred);
    Gerador.GravaCampo(VCBSEstCred, T.gEstornoCred.vCBSEstCred);
    Gerador.FechaGrupo(EstornoCred);
  }
  if (T.CredPres == gcOper) {
    const TCredPresOper& C = T.gCredPresOper;
    Gerador.GravaGrupo(CredPresOper, "UB120");
    Gerador.GravaCampo(VBCCredPres, C.vBCCredPres);
    Gerador.GravaCampo(CCredPres, C.cCredPres);
    GravaCredPres(Gerador, IBSCredPres, "UB123", C.gIBSCredPres);
    GravaCredPres(Gerador, CBSCredPres, "UB124", C.gCBSCredPres);
    Gerador.FechaGrupo(CredPresOper);
  } else if (T.CredPres == gcIBSZFM) {
    const TCredPresIBSZFM& Z = T.gCredPresIBSZFM;
    Gerador.GravaGrupo(CredPresIBSZFM, "UB126");
    Gerador.GravaCampo(CompetApurZFM, Z.competApur);
    Gerador.GravaCampo(TpCredPresIBSZFM, Z.tpCredPresIBSZFM);
    Gerador.GravaCampo(VCredPresIBSZFM, Z.vCredPresIBSZFM);
    Gerador.FechaGrupo(CredPresIBSZFM);
  }
  Gerador.FechaGrupo(CamposIBSCBS::Grupo);
}

void TNFeW::GravaItemReferenciado(size_t Item) {
  const TDetCollectionItem& Det = NFe.det.PegaItem(Item);
  if (Positivo(Det.vItem)) {
    Gerador.IDNivel = "H01";
    Gerador.GravaCampo(CamposItem::VItem, Det.vItem);
  }
  if (Det.chaveAcesso.empty()) return;
  Gerador.GravaGrupo(CamposItem::DFeReferenciado, "VC01");
  Gerador.GravaCampo(CamposItem::ChaveAcesso, Det.chaveAcesso);
  Gerador.GravaCampo(CamposItem::NItem, Det.nItemReferenciado);
  Gerador.FechaGrupo(CamposItem::DFeReferenciado);
}

void TNFeW::GravaTotaisReforma() {
  using namespace CamposTotal;
  bool ComIS = false, ComIBSCBS = false, ComGrupo = false, ComMono = false, ComEstorno = false;
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TImposto& Imp = NFe.det.PegaItem(I).imposto;
    ComIS = ComIS || !Imp.IS.CSTIS.empty();
    if (Imp.IBSCBS.CST.empty()) continue;
    ComIBSCBS = true;
    ComGrupo = ComGrupo || Imp.IBSCBS.Grupo == giIBSCBS;
    ComMono = ComMono || Imp.IBSCBS.Grupo == giMono;
    ComEstorno =
        ComEstorno || Positivo(Imp.IBSCBS.gEstornoCred.vIBSEstCred) || Positivo(Imp.IBSCBS.gEstornoCred.vCBSEstCred);
  }
  const TTotal& Tot = NFe.total;
  if (ComIS) {
    Gerador.GravaGrupo(ISTot, "W31");
    Gerador.GravaCampo(CamposTotal::VIS, Tot.vIS);
    Gerador.FechaGrupo(ISTot);
  }
  if (ComIBSCBS) {
    const TIBSCBSTot& T = Tot.IBSCBSTot;
    const auto Parcela = [this](const TTotaisParcelaRTC& P, const TCampoXml& Valor) {
      Gerador.GravaCampo(VDif, P.vDif);
      Gerador.GravaCampo(VDevTrib, P.vDevTrib);
      Gerador.GravaCampo(Valor, P.vTrib);
    };
    Gerador.GravaGrupo(IBSCBSTot, "W34");
    Gerador.GravaCampo(VBCIBSCBS, T.vBCIBSCBS);
    if (ComGrupo) {
      Gerador.GravaGrupo(GIBS, "W36");
      Gerador.GravaGrupo(GIBSUF, "W37");
      Parcela(T.gIBSUF, VIBSUF);
      Gerador.FechaGrupo(GIBSUF);
      Gerador.GravaGrupo(GIBSMun, "W41");
      Parcela(T.gIBSMun, VIBSMun);
      Gerador.FechaGrupo(GIBSMun);
      Gerador.IDNivel = "W36";
      Gerador.GravaCampo(VIBS, T.vIBS);
      Gerador.GravaCampo(VCredPres, T.vCredPresIBS);
      Gerador.GravaCampo(VCredPresCondSus, T.vCredPresCondSusIBS);
      Gerador.FechaGrupo(GIBS);
      Gerador.GravaGrupo(GCBS, "W48");
      Parcela(T.gCBS, VCBS);
      Gerador.GravaCampo(VCredPres, T.vCredPresCBS);
      Gerador.GravaCampo(VCredPresCondSus, T.vCredPresCondSusCBS);
      Gerador.FechaGrupo(GCBS);
    }
    if (ComMono) {
      Gerador.GravaGrupo(GMono, "W54");
      Gerador.GravaCampo(CamposTotal::VIBSMono, T.vIBSMono);
      Gerador.GravaCampo(CamposTotal::VCBSMono, T.vCBSMono);
      Gerador.GravaCampo(CamposTotal::VIBSMonoReten, T.vIBSMonoReten);
      Gerador.GravaCampo(CamposTotal::VCBSMonoReten, T.vCBSMonoReten);
      Gerador.GravaCampo(CamposTotal::VIBSMonoRet, T.vIBSMonoRet);
      Gerador.GravaCampo(CamposTotal::VCBSMonoRet, T.vCBSMonoRet);
      Gerador.FechaGrupo(GMono);
    }
    if (ComEstorno) {
      Gerador.GravaGrupo(GEstornoCred, "W61");
      Gerador.GravaCampo(CamposTotal::VIBSEstCred, T.vIBSEstCred);
      Gerador.GravaCampo(CamposTotal::VCBSEstCred, T.vCBSEstCred);
      Gerador.FechaGrupo(GEstornoCred);
    }
    Gerador.FechaGrupo(IBSCBSTot);
  }
  if (Positivo(Tot.vNFTot)) {
    Gerador.IDNivel = "W01";
    Gerador.GravaCampo(VNFTot, Tot.vNFTot);
  }
}
