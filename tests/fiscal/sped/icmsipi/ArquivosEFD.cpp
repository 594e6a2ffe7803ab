/*
 * Builds two sets of EFD ICMS/IPI data, one for January 2023 and a smaller one for June 2010, and
 * reads expected texts from fixtures. Each set writes the contributor into record 0000, then the
 * layout version, then fills the blocks through small helpers. The figures are literals that
 * depend on each other across blocks: item taxes add up to the note, and stock lines add up to the
 * inventory. Create calls take no parent, so the order of the calls decides where a child record
 * lands.
 */
#include "tests/fiscal/sped/icmsipi/ArquivosEFD.h"

#include "tests/fiscal/sped/icmsipi/AuxiliarICMSIPI.h"

using namespace SPEDFiscal;

namespace {

// Takes the amount as text, so a value such as 118.8 is not written as a double literal first.
Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

// Holds what both years share in 0005 and 0100; only the trade name differs between them.
void Preenche0005E0100(TBloco_0& B, const std::string& Fantasia) {
  TRegistro0005& R = B.PegaRegistro0005();
  R.FANTASIA = Fantasia;
  R.CEP = "01310100";
  R.END = "Avenida Paulista";
  R.NUM = "1000";
  R.BAIRRO = "Bela Vista";
  R.FONE = "1133334444";
  TRegistro0100& Contador = B.PegaRegistro0100();
  Contador.NOME = "João Contador";
  Contador.CPF = "52998224725";
  Contador.CRC = "1SP123456";
  Contador.CEP = "01310100";
  Contador.END = "Rua Augusta";
  Contador.NUM = "50";
  Contador.BAIRRO = "Consolação";
  Contador.FONE = "1122223333";
  Contador.EMAIL = "joao@contador.com.br";
  Contador.COD_MUN = 3550308;
}

// P1 is the key that notes and inventory lines repeat in COD_PART, so both sets create it.
void ParticipanteNacional(TBloco_0& B) {
  TRegistro0150& R = B.CriaRegistro0150();
  R.COD_PART = "P1";
  R.NOME = "Comércio Ação Ltda";
  R.COD_PAIS = "1058";
  R.CNPJ = "11444777000161";
  R.COD_MUN = 3304557;
  R.END = "Rua do Ouvidor";
  R.NUM = "10";
  R.BAIRRO = "Centro";
}

void Unidade(TBloco_0& B, const char* Unid, const char* Descricao) {
  TRegistro0190& R = B.CriaRegistro0190();
  R.UNID = Unid;
  R.DESCR = Descricao;
}

// Returns the record so that each set can finish it: 2023 adds TIPO_ITEM and COD_GEN "73", 2010
// only the one-digit COD_GEN "7".
TRegistro0200& Parafuso(TBloco_0& B) {
  TRegistro0200& R = B.CriaRegistro0200();
  R.COD_ITEM = "1001";
  R.DESCR_ITEM = "Parafuso Sextavado";
  R.COD_BARRA = "7891234567895";
  R.UNID_INV = "UN";
  R.COD_NCM = "73181500";
  R.ALIQ_ICMS = Exato("18.0");
  return R;
}

// Has no item argument, so call it right after Parafuso and before the next 0200. FAT_CONV 100
// makes one CX equal to 100 UN, the item's stock unit.
void Caixa(TBloco_0& B, const char* CodBarra) {
  TRegistro0220& R = B.CriaRegistro0220();
  R.UNID_CONV = "CX";
  R.FAT_CONV = Exato("100");
  R.COD_BARRA = CodBarra;
}

void Bloco0De2023(TBloco_0& B) {
  B.PegaRegistro0001().IND_MOV = imComDados;
  B.PegaRegistro0002().CLAS_ESTAB_IND = "05";
  Preenche0005E0100(B, "Modelo");
  // Fetches the record that Preenche0005E0100 has just filled and adds the fields that only 2023
  // has.
  TRegistro0005& R0005 = B.PegaRegistro0005();
  R0005.COMPL = "Sala 1";
  R0005.EMAIL = "fiscal@modelo.com.br";
  ParticipanteNacional(B);
  // P2 covers the other shape of participant: a different country code and no CNPJ.
  TRegistro0150& Estrangeiro = B.CriaRegistro0150();
  Estrangeiro.COD_PART = "P2";
  Estrangeiro.NOME = "Global Trading Inc";
  Estrangeiro.COD_PAIS = "0249";
  Estrangeiro.COD_MUN = 1234;
  Estrangeiro.END = "5th Avenue";
  Estrangeiro.NUM = "100";
  Estrangeiro.BAIRRO = "Manhattan";
  Unidade(B, "CX", "Caixa");
  Unidade(B, "UN", "Unidade");
  TRegistro0200& Item = Parafuso(B);
  Item.TIPO_ITEM = tiProdutoAcabado;
  Item.COD_GEN = "73";
  Caixa(B, "17891234567892");
  // Created after the box conversion so that 0220 stays with the screw. Item 2001 comes back as
  // the second line of the note, in the inventory and as the input consumed in block K.
  TRegistro0200& Aco = B.CriaRegistro0200();
  Aco.COD_ITEM = "2001";
  Aco.DESCR_ITEM = "Aço em Barra";
  Aco.UNID_INV = "UN";
  Aco.TIPO_ITEM = tiMateriaPrima;
  Aco.COD_NCM = "72142000";
  Aco.COD_GEN = "72";
  // ItemDaNota repeats this COD_NAT in each line it writes, so the two literals must stay equal.
  TRegistro0400& Natureza = B.CriaRegistro0400();
  Natureza.COD_NAT = "5101";
  Natureza.DESCR_NAT = "Venda de produção do estabelecimento";
}

// Holds what differs between the two lines of the 2023 note; ItemDaNota fixes the rest. Entries
// are brace-initialized by position, so a field added or moved here shifts the values in both
// calls.
struct TItemNota {
  const char* Numero;
  const char* Item;
  const char* Descricao;
  const char* Qtd;
  int Valor, Base;
  const char* Icms;
  const char* Cst;
  TEFDIndApuracao Apuracao;
  int Ipi;
  const char* Pis;
  const char* Cofins;
};

// Writes one C170 under the current note. IPI, PIS and COFINS share the item value as their base,
// while ICMS has its own. Taxes are given, not computed: a value of 600 with an ICMS base of 660
// needs 118.8 at 18%, 48 at 8%, 9.9 at 1.65% and 45.6 at 7.6%.
void ItemDaNota(TBloco_C& B, const TItemNota& I) {
  TRegistroC170& R = B.CriaRegistroC170();
  R.NUM_ITEM = I.Numero;
  R.COD_ITEM = I.Item;
  R.DESCR_COMPL = I.Descricao;
  R.QTD = Exato(I.Qtd);
  R.UNID = "UN";
  R.VL_ITEM = Currency(I.Valor);
  R.CST_ICMS = I.Cst;
  R.CFOP = "5101";
  R.COD_NAT = "5101";
  R.VL_BC_ICMS = Currency(I.Base);
  R.ALIQ_ICMS = Currency(18);
  R.VL_ICMS = Valor(I.Icms);
  R.IND_APUR = I.Apuracao;
  R.CST_IPI = "50";
  R.COD_ENQ = "999";
  R.VL_BC_IPI = Currency(I.Valor);
  R.ALIQ_IPI = Currency(8);
  R.VL_IPI = Currency(I.Ipi);
  R.CST_PIS = "01";
  R.VL_BC_PIS = Currency(I.Valor);
  R.ALIQ_PIS = Valor("1.65");
  R.VL_PIS = Valor(I.Pis);
  R.CST_COFINS = "01";
  R.VL_BC_COFINS = Currency(I.Valor);
  R.ALIQ_COFINS = Valor("7.6");
  R.VL_COFINS = Valor(I.Cofins);
  R.COD_CTA = "3.01.01";
}

// Adds one C190 to the current note for a combination of CST, CFOP and rate. Nothing is summed
// from the C170 lines, so a changed item needs its total changed by hand.
void TotalAnalitico(TBloco_C& B, const char* Cst, const char* Cfop, const char* Aliquota,
                    const char* Operacao, const char* Base, const char* Icms,
                    const char* Reducao, const char* Ipi) {
  TRegistroC190& R = B.CriaRegistroC190();
  R.CST_ICMS = Cst;
  R.CFOP = Cfop;
  R.ALIQ_ICMS = Valor(Aliquota);
  R.VL_OPR = Valor(Operacao);
  R.VL_BC_ICMS = Valor(Base);
  R.VL_ICMS = Valor(Icms);
  R.VL_RED_BC = Valor(Reducao);
  R.VL_IPI = Valor(Ipi);
}

// Creates three notes, each finished with its children before the next C100 begins. The first
// closes as 1000 of goods + 100 of freight + 80 of IPI = 1180, with ICMS of 18% on 1100 = 198.
void NotasDe2023(TBloco_C& B) {
  TRegistroC100& Nota = B.CriaRegistroC100();
  Nota.IND_OPER = ioSaida;
  Nota.COD_PART = "P1";
  Nota.COD_MOD = "55";
  Nota.SER = "1";
  Nota.NUM_DOC = "1234";
  Nota.CHV_NFE = "35230111222333000181550010000012341000012345";
  Nota.DT_DOC = EncodeDate(2023, 1, 10);
  Nota.DT_E_S = Nota.DT_DOC;
  Nota.VL_DOC = Currency(1180);
  Nota.IND_PGTO = pgPrazo;
  Nota.VL_MERC = Currency(1000);
  Nota.IND_FRT = frEmitente;
  Nota.VL_FRT = Currency(100);
  Nota.VL_BC_ICMS = Currency(1100);
  Nota.VL_ICMS = Currency(198);
  Nota.VL_IPI = Currency(80);
  // The 10 and 20 given here reappear as the FCP and DIFAL debits of E310.
  TRegistroC101& Difal = B.CriaRegistroC101();
  Difal.VL_FCP_UF_DEST = Currency(10);
  Difal.VL_ICMS_UF_DEST = Currency(20);
  TRegistroC140& Titulo = B.CriaRegistroC140();
  Titulo.NUM_TIT = "1234";
  Titulo.QTD_PARC = 2;
  Titulo.VL_TIT = Currency(1180);
  // Two instalments of 590 make up the title of 1180, and QTD_PARC must match the loop count. The
  // due month is 1 + P, giving 10 February and 10 March.
  for (int P = 1; P <= 2; ++P) {
    TRegistroC141& Parcela = B.CriaRegistroC141();
    Parcela.NUM_PARC = std::to_string(P);
    Parcela.DT_VCTO = EncodeDate(2023, 1 + P, 10);
    Parcela.VL_PARC = Currency(590);
  }
  TRegistroC160& Volumes = B.CriaRegistroC160();
  Volumes.VEIC_ID = "ABC1D23";
  Volumes.QTD_VOL = 10;
  Volumes.PESO_BRT = Valor("55.5");
  Volumes.PESO_LIQ = Currency(50);
  Volumes.UF_ID = "SP";
  // The freight of 100 is shared in proportion to value, 60 and 40, so the ICMS bases are 660 and
  // 440, or 1100 in all. ICMS of 118.8 + 79.2 gives the note's 198.
  ItemDaNota(B, {"1", "1001", "", "100", 600, 660, "118.8", "000", iaMensal, 48, "9.9", "45.6"});
  ItemDaNota(B, {"2", "2001", "Barra 6m", "2.5", 400, 440, "79.2", "20", iaNenhum, 32, "6.6", "30.4"});
  // The operation value is goods, freight and IPI: 600 + 60 + 48 = 708 and 400 + 40 + 32 = 472,
  // together the note's 1180. The CST text repeats that of the item, "20" included.
  TotalAnalitico(B, "000", "5101", "18", "708", "660", "118.8", "0", "48");
  TotalAnalitico(B, "20", "5101", "18", "472", "440", "79.2", "60", "32");

  // The cancelled note carries only its identification and issue date: no participant, amounts or
  // child records.
  TRegistroC100& Cancelada = B.CriaRegistroC100();
  Cancelada.IND_OPER = ioSaida;
  Cancelada.COD_MOD = "55";
  Cancelada.COD_SIT = csCancelado;
  Cancelada.SER = "1";
  Cancelada.NUM_DOC = "1235";
  Cancelada.CHV_NFE = "35230111222333000181550010000012351000012350";
  Cancelada.DT_DOC = EncodeDate(2023, 1, 11);

  // Has no participant and no item lines; its one child is the total, where 18% of 59 is 10.62.
  TRegistroC100& Consumidor = B.CriaRegistroC100();
  Consumidor.IND_OPER = ioSaida;
  Consumidor.COD_MOD = "65";
  Consumidor.SER = "1";
  Consumidor.NUM_DOC = "501";
  Consumidor.CHV_NFE = "35230111222333000181650010000005011000005013";
  Consumidor.DT_DOC = EncodeDate(2023, 1, 15);
  Consumidor.VL_DOC = Currency(59);
  Consumidor.VL_MERC = Currency(59);
  Consumidor.IND_FRT = frSemFrete;
  Consumidor.VL_BC_ICMS = Currency(59);
  Consumidor.VL_ICMS = Valor("10.62");
  TotalAnalitico(B, "000", "5102", "18", "59", "59", "10.62", "0", "0");
}

// Follows one sale of 21.8 through the reduction, the partial total, the coupon and the closing
// total. PIS at 1.65% is 0.3597, rounded to 0.36; COFINS at 7.6% is 1.6568, so 1.66; ICMS at 18%
// is 3.924, so 3.92. The amounts are repeated by hand in each record and must change together.
void EquipamentoDe2023(TBloco_C& B) {
  TRegistroC400& Equipamento = B.CriaRegistroC400();
  Equipamento.COD_MOD = "2D";
  Equipamento.ECF_MOD = "ECF-IF";
  Equipamento.ECF_FAB = "BE091010100011234567";
  Equipamento.ECF_CX = "001";
  TRegistroC405& Reducao = B.CriaRegistroC405();
  Reducao.DT_DOC = EncodeDate(2023, 1, 20);
  Reducao.CRO = 1;
  Reducao.CRZ = 215;
  Reducao.NUM_COO_FIN = 4321;
  Reducao.GT_FIN = Valor("125000.5");
  Reducao.VL_BRT = Valor("21.8");
  TRegistroC420& Parcial = B.CriaRegistroC420();
  Parcial.COD_TOT_PAR = "T1800";
  Parcial.VLR_ACUM_TOT = Valor("21.8");
  Parcial.NR_TOT = 1;
  TRegistroC425& Vendido = B.CriaRegistroC425();
  Vendido.COD_ITEM = "1001";
  Vendido.QTD = Exato("2");
  Vendido.UNID = "UN";
  Vendido.VL_ITEM = Valor("21.8");
  Vendido.VL_PIS = Valor("0.36");
  Vendido.VL_COFINS = Valor("1.66");
  TRegistroC460& Cupom = B.CriaRegistroC460();
  Cupom.COD_MOD = "2D";
  Cupom.NUM_DOC = "4321";
  Cupom.DT_DOC = Reducao.DT_DOC;
  Cupom.VL_DOC = Valor("21.8");
  Cupom.VL_PIS = Valor("0.36");
  Cupom.VL_COFINS = Valor("1.66");
  Cupom.CPF_CNPJ = "52998224725";
  Cupom.NOM_ADQ = "Maria Souza";
  TRegistroC470& Item = B.CriaRegistroC470();
  Item.COD_ITEM = "1001";
  Item.QTD = Exato("2");
  Item.UNID = "UN";
  Item.VL_ITEM = Valor("21.8");
  Item.CST_ICMS = "000";
  Item.CFOP = "5102";
  Item.ALIQ_ICMS = Currency(18);
  Item.VL_PIS = Valor("0.36");
  Item.VL_COFINS = Valor("1.66");
  TRegistroC490& Total = B.CriaRegistroC490();
  Total.CST_ICMS = "000";
  Total.CFOP = "5102";
  Total.ALIQ_ICMS = Currency(18);
  Total.VL_OPR = Valor("21.8");
  Total.VL_BC_ICMS = Valor("21.8");
  Total.VL_ICMS = Valor("3.92");
}

// Serves E116 and E250 alike, since the record from CriaRegistroE250 is also accepted as
// TRegistroE116&. The parameter is Valor_ because Valor would hide the conversion function used in
// the body. MesRef is month then year, as in "012023".
void Obrigacao(TRegistroE116& R, const char* Codigo, const char* Valor_, TDateTime Vencimento,
               const char* Receita, const char* MesRef) {
  R.COD_OR = Codigo;
  R.VL_OR = Valor(Valor_);
  R.DT_VCTO = Vencimento;
  R.COD_REC = Receita;
  R.IND_PROC = opNenhum;
  R.MES_REF = MesRef;
}

// Each detail record is created after its own period record: E110 after E100, E210 after E200,
// E310 after E300, E510 and E520 after E500. The dates come from the caller, so the four periods
// are equal.
void ApuracaoDe2023(TBloco_E& B, TDateTime Inicio, TDateTime Fim) {
  B.PegaRegistroE001().IND_MOV = imComDados;
  TRegistroE100& E100 = B.CriaRegistroE100();
  E100.DT_INI = Inicio;
  E100.DT_FIN = Fim;
  TRegistroE110& E110 = B.PegaRegistroE110();
  // Debits are the ICMS of the notes, 198 + 10.62 = 208.62. With no credits entered, the same
  // amount is the balance, the tax to pay and the E116 obligation.
  E110.VL_TOT_DEBITOS = Valor("208.62");
  E110.VL_SLD_APURADO = Valor("208.62");
  E110.VL_ICMS_RECOLHER = Valor("208.62");
  Obrigacao(B.CriaRegistroE116(), "000", "208.62", EncodeDate(2023, 2, 9), "046-2", "012023");
  TRegistroE200& E200 = B.CriaRegistroE200();
  E200.UF = "SP";
  E200.DT_INI = Inicio;
  E200.DT_FIN = Fim;
  TRegistroE210& E210 = B.CriaRegistroE210();
  E210.IND_MOV_ST = mstComOperacaoST;
  E210.VL_RETENCAO_ST = Currency(15);
  E210.VL_SLD_DEV_ANT_ST = Currency(15);
  E210.VL_ICMS_RECOL_ST = Currency(15);
  Obrigacao(B.CriaRegistroE250(), "002", "15", EncodeDate(2023, 2, 9), "063-2", "012023");
  TRegistroE300& E300 = B.CriaRegistroE300();
  E300.UF = "RJ";
  E300.DT_INI = Inicio;
  E300.DT_FIN = Fim;
  TRegistroE310& E310 = B.CriaRegistroE310();
  E310.IND_MOV_FCP_DIFAL = idComOperacaoDifal;
  E310.VL_TOT_DEBITOS_DIFAL = Currency(20);
  E310.VL_SLD_DEV_ANT_DIFAL = Currency(20);
  E310.VL_RECOL_DIFAL = Currency(20);
  E310.VL_TOT_DEB_FCP = Currency(10);
  E310.VL_SLD_DEV_ANT_FCP = Currency(10);
  E310.VL_RECOL_FCP = Currency(10);
  TRegistroE500& E500 = B.CriaRegistroE500();
  E500.DT_INI = Inicio;
  E500.DT_FIN = Fim;
  TRegistroE510& E510 = B.CriaRegistroE510();
  E510.CFOP = "5101";
  E510.CST_IPI = "50";
  // Taken from the first 2023 note: 1180 in total, 1000 as the IPI base of both items and 48 + 32
  // = 80 of tax.
  E510.VL_CONT_IPI = Currency(1180);
  E510.VL_BC_IPI = Currency(1000);
  E510.VL_IPI = Currency(80);
  TRegistroE520& E520 = B.CriaRegistroE520();
  E520.VL_DEB_IPI = Currency(80);
  E520.VL_SD_IPI = Currency(80);
}

// The total is not multiplied here, so the caller keeps Total equal to Qtd times Unitario, as in
// 90 x 10 = 900. In the calls below Participante is empty when Propriedade is 0 and "P1" when it
// is 2.
void ItemInventario(TBloco_H& B, const char* Item, int Qtd, int Unitario, int Total, int Propriedade,
                    const char* Participante, const char* Conta, int ValorIR) {
  TRegistroH010& R = B.CriaRegistroH010();
  R.COD_ITEM = Item;
  R.UNID = "UN";
  R.QTD = TDecimal(Qtd, 0);
  R.VL_UNIT = TDecimal(Unitario, 0);
  R.VL_ITEM = Currency(Total);
  R.IND_PROP = Propriedade;
  R.COD_PART = Participante;
  R.COD_CTA = Conta;
  R.VL_ITEM_IR = TDecimal(ValorIR, 0);
}

// Dates are literals for January 2023, unlike those of block E, so a component set to another
// period would leave the two blocks apart. Consumption comes after the production it supplies:
// K235 after K230, K255 after K250.
void ProducaoDe2023(TBloco_K& B) {
  B.PegaRegistroK001().IND_MOV = imComDados;
  B.PegaRegistroK010().IND_TP_LEIAUTE = tlCompleto;
  TRegistroK100& Periodo = B.CriaRegistroK100();
  Periodo.DT_INI = EncodeDate(2023, 1, 1);
  Periodo.DT_FIN = EncodeDate(2023, 1, 31);
  TRegistroK200& Estoque = B.CriaRegistroK200();
  Estoque.DT_EST = Periodo.DT_FIN;
  Estoque.COD_ITEM = "1001";
  Estoque.QTD = Exato("100");
  TRegistroK230& Ordem = B.CriaRegistroK230();
  Ordem.DT_INI_OP = EncodeDate(2023, 1, 2);
  Ordem.DT_FIN_OP = EncodeDate(2023, 1, 20);
  Ordem.COD_DOC_OP = "OP-15";
  Ordem.COD_ITEM = "1001";
  Ordem.QTD_ENC = Exato("200");
  TRegistroK235& Insumo = B.CriaRegistroK235();
  Insumo.DT_SAIDA = EncodeDate(2023, 1, 3);
  Insumo.COD_ITEM = "2001";
  Insumo.QTD = Exato("5.5");
  TRegistroK250& Terceiros = B.CriaRegistroK250();
  Terceiros.DT_PROD = EncodeDate(2023, 1, 25);
  Terceiros.COD_ITEM = "1001";
  Terceiros.QTD = Exato("50");
  TRegistroK255& Consumo = B.CriaRegistroK255();
  Consumo.DT_CONS = EncodeDate(2023, 1, 24);
  Consumo.COD_ITEM = "2001";
  Consumo.QTD = Exato("1.25");
}

void Questionario(TBloco_1& B) {
  B.PegaRegistro1001().IND_MOV = imComDados;
  TRegistro1010& R = B.CriaRegistro1010();
  // The list holds pointers because a list of strings would hold copies, and the "N" would not
  // reach the record.
  for (std::string* Campo : {&R.IND_EXP, &R.IND_CCRF, &R.IND_COMB, &R.IND_USINA, &R.IND_VA,
                             &R.IND_EE, &R.IND_CART, &R.IND_FORM, &R.IND_AER, &R.IND_GIAF1,
                             &R.IND_GIAF3, &R.IND_GIAF4, &R.IND_REST_RESSARC_COMPL_ICMS})
    *Campo = "N";
}

}  // namespace

// Call it before setting COD_VER, as both fillers do, so that nothing written to 0000 here can
// replace the chosen version.
void PreencheEntidade(TVEZuSPEDFiscal& C, const std::string& Nome, TEFDIndAtiv Atividade) {
  PreencheContribuinte(C.EscritorBloco0().PegaRegistro0000(), Nome, Atividade);
}

// The component's period must be set beforehand, because block E copies DT_INI and DT_FIN as they
// are during this call.
void PreencheCompleto2023(TVEZuSPEDFiscal& C) {
  PreencheEntidade(C, "Indústria Modelo Ltda", atIndustrial);
  C.EscritorBloco0().PegaRegistro0000().COD_VER = vlVersao017;
  Bloco0De2023(C.EscritorBloco0());
  TBloco_C& BC = C.EscritorBlocoC();
  BC.PegaRegistroC001().IND_MOV = imComDados;
  NotasDe2023(BC);
  EquipamentoDe2023(BC);
  ApuracaoDe2023(C.EscritorBlocoE(), C.DT_INI(), C.DT_FIN());
  TBloco_H& BH = C.EscritorBlocoH();
  BH.PegaRegistroH001().IND_MOV = imComDados;
  TRegistroH005& Inventario = BH.CriaRegistroH005();
  // Stock at the end of the previous year; the two lines, 600 + 900, add up to the VL_INV of 1500.
  Inventario.DT_INV = EncodeDate(2022, 12, 31);
  Inventario.VL_INV = Currency(1500);
  ItemInventario(BH, "1001", 100, 6, 600, 0, "", "1.01.03", 600);
  ItemInventario(BH, "2001", 90, 10, 900, 2, "P1", "1.01.03", 900);
  ProducaoDe2023(C.EscritorBlocoK());
  Questionario(C.EscritorBloco1());
}

// Smaller than the 2023 set: one item, one note issued by a third party and no block K. It also
// reads the component's period for E100, so that must be set first.
void Preenche2010(TVEZuSPEDFiscal& C) {
  PreencheEntidade(C, "Comércio Antigo Ltda", atOutros);
  C.EscritorBloco0().PegaRegistro0000().COD_VER = vlVersao003;
  TBloco_0& B0 = C.EscritorBloco0();
  B0.PegaRegistro0001().IND_MOV = imComDados;
  Preenche0005E0100(B0, "Antigo");
  ParticipanteNacional(B0);
  Unidade(B0, "UN", "Unidade");
  Parafuso(B0).COD_GEN = "7";
  Caixa(B0, "17891234567892");

  TBloco_C& BC = C.EscritorBlocoC();
  BC.PegaRegistroC001().IND_MOV = imComDados;
  TRegistroC100& Nota = BC.CriaRegistroC100();
  Nota.IND_EMIT = ieTerceiros;
  Nota.COD_PART = "P1";
  Nota.COD_MOD = "55";
  Nota.SER = "1";
  Nota.NUM_DOC = "987";
  Nota.CHV_NFE = "35100611444777000161550010000009871000009875";
  Nota.DT_DOC = EncodeDate(2010, 6, 5);
  Nota.DT_E_S = EncodeDate(2010, 6, 7);
  Nota.VL_DOC = Currency(500);
  Nota.IND_PGTO = pgOutros;
  Nota.VL_MERC = Currency(500);
  Nota.VL_BC_ICMS = Currency(500);
  Nota.VL_ICMS = Currency(60);
  // On 500, ICMS at 12% is 60, as in the note's header, PIS at 1.65% is 8.25 and COFINS at 7.6% is
  // 38. The IPI fields are left untouched.
  TRegistroC170& Item = BC.CriaRegistroC170();
  Item.NUM_ITEM = "1";
  Item.COD_ITEM = "1001";
  Item.QTD = Exato("500");
  Item.UNID = "UN";
  Item.VL_ITEM = Currency(500);
  Item.CST_ICMS = "000";
  Item.CFOP = "1102";
  Item.VL_BC_ICMS = Currency(500);
  Item.ALIQ_ICMS = Currency(12);
  Item.VL_ICMS = Currency(60);
  Item.CST_PIS = "50";
  Item.VL_BC_PIS = Currency(500);
  Item.ALIQ_PIS = Valor("1.65");
  Item.VL_PIS = Valor("8.25");
  Item.CST_COFINS = "50";
  Item.VL_BC_COFINS = Currency(500);
  Item.ALIQ_COFINS = Valor("7.6");
  Item.VL_COFINS = Currency(38);
  TotalAnalitico(BC, "000", "1102", "12", "500", "500", "60", "0", "0");
  // Shorter than in 2023, with no partial totals: the reduction, coupon, item and closing total
  // are all worth 10, and ICMS at 18% is 1.8.
  TRegistroC400& Equipamento = BC.CriaRegistroC400();
  Equipamento.COD_MOD = "2D";
  Equipamento.ECF_MOD = "ECF-IF";
  Equipamento.ECF_FAB = "BE091010100011234567";
  Equipamento.ECF_CX = "001";
  TRegistroC405& Reducao = BC.CriaRegistroC405();
  Reducao.DT_DOC = EncodeDate(2010, 6, 10);
  Reducao.CRO = 1;
  Reducao.CRZ = 80;
  Reducao.NUM_COO_FIN = 1234;
  Reducao.VL_BRT = Currency(10);
  TRegistroC460& Cupom = BC.CriaRegistroC460();
  Cupom.COD_MOD = "2D";
  Cupom.NUM_DOC = "77";
  Cupom.DT_DOC = Reducao.DT_DOC;
  Cupom.VL_DOC = Currency(10);
  TRegistroC470& Vendido = BC.CriaRegistroC470();
  Vendido.COD_ITEM = "1001";
  Vendido.QTD = Exato("1");
  Vendido.UNID = "UN";
  Vendido.VL_ITEM = Currency(10);
  Vendido.CST_ICMS = "000";
  Vendido.CFOP = "5102";
  Vendido.ALIQ_ICMS = Currency(18);
  TRegistroC490& Total = BC.CriaRegistroC490();
  Total.CST_ICMS = "000";
  Total.CFOP = "5102";
  Total.ALIQ_ICMS = Currency(18);
  Total.VL_OPR = Currency(10);
  Total.VL_BC_ICMS = Currency(10);
  Total.VL_ICMS = Valor("1.8");

  TBloco_E& BE = C.EscritorBlocoE();
  BE.PegaRegistroE001().IND_MOV = imComDados;
  TRegistroE100& E100 = BE.CriaRegistroE100();
  E100.DT_INI = C.DT_INI();
  E100.DT_FIN = C.DT_FIN();
  TRegistroE110& E110 = BE.PegaRegistroE110();
  // The debit is the 1.8 of the coupon and the credit the 60 of the purchase, so 60 - 1.8 = 58.2
  // is carried forward.
  E110.VL_TOT_DEBITOS = Valor("1.8");
  E110.VL_TOT_CREDITOS = Currency(60);
  E110.VL_SLD_CREDOR_TRANSPORTAR = Valor("58.2");
  Obrigacao(BE.CriaRegistroE116(), "000", "1.8", EncodeDate(2010, 7, 9), "046-2", "062010");

  TBloco_H& BH = C.EscritorBlocoH();
  BH.PegaRegistroH001().IND_MOV = imComDados;
  TRegistroH005& Inventario = BH.CriaRegistroH005();
  Inventario.DT_INV = EncodeDate(2009, 12, 31);
  Inventario.VL_INV = Currency(600);
  ItemInventario(BH, "1001", 100, 6, 600, 0, "", "", 600);
  Questionario(C.EscritorBloco1());
}

// Puts the icmsipi/ folder in front of the name, so callers pass the bare file name.
std::string ArquivoEsperado(const std::string& Nome) { return LeFixtureSPED("icmsipi/" + Nome); }
