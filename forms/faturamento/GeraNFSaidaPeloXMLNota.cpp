// The NF-e document written into the new invoice's rows: the header with
// its addresses, the items with their taxes and the import declaration, and
// the receivable title with one installment per duplicate.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/ParcelasTitulo.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/nfe/ConversaoNFe.h"
#include "fiscal/nfe/NFe.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"

#include <optional>
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/faturamento/NotaPeloXML.h"

namespace RNX = RegrasNotaPeloXML;

namespace {

// The municipality code of an address abroad.
constexpr int MunicipioExteriorNotaXML = 9999999;

// Fills the address columns that the billing and delivery rows share. E must already be in insert
// or edit state, and the caller posts it. CEP is not written here, so the billing row adds its
// own.
void EnderecoNotaXML(TClientDataSet& E, const TEndereco& End) {
  E.FieldByName("ENDERECO").SetAsString(End.xLgr);
  E.FieldByName("NUMERO").SetAsString(End.nro);
  E.FieldByName("COMPLEMENTO").SetAsString(End.xCpl);
  // An address abroad has no municipality in the national table, so the foreign city's name goes
  // into BAIRRO, and CIDADE, CODIGOMUNICIPIO and UF stay unset. The document's own district is
  // dropped in that case.
  if (End.cMun == MunicipioExteriorNotaXML) {
    E.FieldByName("BAIRRO").SetAsString(End.xMun);
    return;
  }
  E.FieldByName("BAIRRO").SetAsString(End.xBairro);
  E.FieldByName("CIDADE").SetAsString(End.xMun);
  E.FieldByName("CODIGOMUNICIPIO").SetAsInteger(End.cMun);
  E.FieldByName("UF").SetAsString(End.UF);
}

// The reform's groups of an item in the columns named after their fields.
void ReformaItemNotaXML(TClientDataSet& I, const TImposto& Imp) {
  // The CST decides whether the item has this group at all; without one the columns stay unset
  // instead of being filled with zeros.
  if (const TIS& S = Imp.IS; !S.CSTIS.empty()) {
    I.FieldByName("CSTIS").SetAsString(S.CSTIS);
    I.FieldByName("CCLASSTRIBIS").SetAsString(S.cClassTribIS);
    // Spelling out std::pair on the first entry gives the list its element type, and the bare
    // braces after it convert to that type. A list made of bare braces alone would not compile.
    for (const auto& [Campo, Valor] : {std::pair{"BASEIS", S.vBCIS}, {"ALIQUOTAIS", S.pIS}, {"VALORIS", S.vIS}})
      I.FieldByName(Campo).SetAsCurrency(Valor);
  }
  const TIBSCBS& T = Imp.IBSCBS;
  if (T.CST.empty()) return;
  I.FieldByName("CSTIBSCBS").SetAsString(T.CST);
  I.FieldByName("CCLASSTRIB").SetAsString(T.cClassTrib);
  // CST and classification are kept for any kind of group, but the amounts below belong to
  // giIBSCBS, so an item with another group stops here with its two codes written.
  if (T.Grupo != giIBSCBS) return;
  const TgIBSCBS& G = T.gIBSCBS;
  const TTribCompraGov& C = G.gTribCompraGov;
  // The columns for the IBS reduction and for the deferral percentage are single, and both are
  // taken from the state part, gIBSUF. The CBS reduction has a column of its own.
  for (const auto& [Campo, Valor] : {std::pair{"BASEIBSCBS", G.vBC},
                                     {"VALORIBS", G.vIBS},
                                     {"PERCREDUCAOIBS", G.gIBSUF.gRed.pRedAliq},
                                     {"PERCREDUCAOCBS", G.gCBS.gRed.pRedAliq},
                                     {"PERCDIFERIMENTO", G.gIBSUF.gDif.pDif},
                                     {"ALIQCOMPRAGOVIBSUF", C.pAliqIBSUF},
                                     {"VALORCOMPRAGOVIBSUF", C.vTribIBSUF},
                                     {"ALIQCOMPRAGOVIBSMUN", C.pAliqIBSMun},
                                     {"VALORCOMPRAGOVIBSMUN", C.vTribIBSMun},
                                     {"ALIQCOMPRAGOVCBS", C.pAliqCBS},
                                     {"VALORCOMPRAGOVCBS", C.vTribCBS}})
    I.FieldByName(Campo).SetAsCurrency(Valor);
  // Column names are built from a prefix and the tax, so "ALIQUOTA" with "IBSUF" gives
  // ALIQUOTAIBSUF. Renaming a column in the dataset breaks this at run time, and a search for the
  // full name does not find it here. The pointers avoid copying the three groups, which must share
  // one type.
  for (const auto& [Tributo, P] : {std::pair{"IBSUF", &G.gIBSUF}, {"IBSMUN", &G.gIBSMun}, {"CBS", &G.gCBS}}) {
    const std::string Nome = Tributo;
    I.FieldByName("ALIQUOTA" + Nome).SetAsCurrency(P->pAliq);
    I.FieldByName("ALIQEFET" + Nome).SetAsCurrency(P->gRed.pAliqEfet);
    I.FieldByName("VALORDIFERIMENTO" + Nome).SetAsCurrency(P->gDif.vDif);
    I.FieldByName("VALORDEVTRIB" + Nome).SetAsCurrency(P->vDevTrib);
    I.FieldByName("VALOR" + Nome).SetAsCurrency(P->vTrib);
  }
}

// The reform's totals and the government purchase in the header's columns.
void ReformaNotaXML(TClientDataSet& N, const TNFe& D) {
  // Written without testing for the group, unlike the item's columns, which depend on the item's
  // CST.
  const TIBSCBSTot& T = D.total.IBSCBSTot;
  for (const auto& [Campo, Valor] :
       {std::pair{"BASEIBSCBS", T.vBCIBSCBS}, {"VALORIBS", T.vIBS}, {"VALORIS", D.total.vIS}})
    N.FieldByName(Campo).SetAsCurrency(Valor);
  // Same naming scheme as in the items: prefix plus tax, as in VALORDEVTRIBCBS.
  for (const auto& [Tributo, P] : {std::pair{"IBSUF", &T.gIBSUF}, {"IBSMUN", &T.gIBSMun}, {"CBS", &T.gCBS}}) {
    const std::string Nome = Tributo;
    N.FieldByName("VALORDIFERIMENTO" + Nome).SetAsCurrency(P->vDif);
    N.FieldByName("VALORDEVTRIB" + Nome).SetAsCurrency(P->vDevTrib);
    N.FieldByName("VALOR" + Nome).SetAsCurrency(P->vTrib);
  }
  const TCompraGov& Gov = D.ide.gCompraGov;
  // A government entity type of 0 stands for no government purchase, and the three columns are
  // left unset.
  if (Gov.tpEnteGov == 0) return;
  N.FieldByName("ENTEGOVERNAMENTAL").SetAsInteger(Gov.tpEnteGov);
  N.FieldByName("PERCREDUTORCOMPRAGOV").SetAsCurrency(Gov.pRedutor);
  N.FieldByName("OPERACAOGOVERNAMENTAL").SetAsInteger(Gov.tpOperGov);
}

}  // namespace

// Builds the header row in one insert, posts it and then has CriaEnderecos add the addresses. It
// has to run before the items and the receivable title are made, since those methods read PK,
// CODIGONOTA and ENTRADASAIDA from the current header row. The customer comes from the current row
// of cdsEntidades, and may be absent.
void TGeraNFSaidaPeloXML::CriaNotaSaida() {
  const TNFe& D = *NotaXML;
  TKvClientDataSet& N = cdsNotaFiscalSaida;
  // The header's controls neither write into the rows made here nor follow them.
  N.DisableControls();
  N.Append();
  // One header is needed for each file still to go, and that count is passed along with the
  // request for a key.
  N.FieldByName("PK").SetAsInteger(ChavesNotas.Proxima(ArquivosRestantes()));
  N.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  N.FieldByName("FK_SERIENOTA").SetAsInteger(ChaveEscolhida(*DbLCBSerieNota));
  N.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(ChaveEscolhida(*DbLCBOpNotaFiscal));
  // A price table of 0 means none was chosen, so the foreign key is left unset instead of pointing
  // at row 0.
  if (const int Tabela = LeTabelaPreco(); Tabela != 0) N.FieldByName("FK_TABELAPRECOVENDA").SetAsInteger(Tabela);
  if (!cdsEntidades.IsEmpty()) N.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.FieldByName("PK").AsInteger());
  // A document issued by this company and already holding a protocol keeps its number, dates,
  // access key and protocol, with status T. Any other document yields a new note with status N,
  // dated by the current billing date. CODIGONOTA is not set in that case, which is why
  // CriaTitulosReceber copes with an empty number.
  if (EmitenteEhEmpresa(false) && !D.procNFe.nProt.empty()) {
    N.FieldByName("CODIGONOTA").SetAsInteger(D.ide.nNF);
    // Dates are counted in days with the time as the fraction, so floor leaves the plain date:
    // 45000.75 becomes 45000.
    N.FieldByName("DATAEMISSAO").SetAsDateTime(std::floor(D.ide.dEmi));
    // A zero exit date means the document gives none.
    if (D.ide.dSaiEnt != 0) N.FieldByName("DATASAIDA").SetAsDateTime(std::floor(D.ide.dSaiEnt));
    N.FieldByName("FORMAEMISSAONFE").SetAsString(ConverteTipoEmissaoEmTexto(D.ide.tpEmis));
    N.FieldByName("CHAVENFE").SetAsString(D.procNFe.chNFe);
    N.FieldByName("STATUSNOTA").SetAsString("T");
    N.FieldByName("PROTOCOLONFE").SetAsString(D.procNFe.nProt);
    N.FieldByName("DATARECEBIMENTONFE").SetAsDateTime(std::floor(D.procNFe.dhRecbto));
    // What floor cuts off is the time of day: from 45000.75 the date column gets 45000 and this
    // one 0.75, which is 18:00.
    N.FieldByName("HORARECEBIMENTONFE").SetAsDateTime(D.procNFe.dhRecbto - std::floor(D.procNFe.dhRecbto));
  } else {
    N.FieldByName("STATUSNOTA").SetAsString("N");
    const TDateTime Faturamento = DataFaturamentoAtual();
    N.FieldByName("DATAEMISSAO").SetAsDateTime(Faturamento);
    if (CampoConfiguracaoLoja("AtribuiDataSaidaNF").AsString() == "S")
      N.FieldByName("DATASAIDA").SetAsDateTime(Faturamento);
  }
  N.FieldByName("FRETESEGURODESPACESSBASEIPI")
      .SetAsString(CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString());
  N.FieldByName("FK_FINALIDADEEMISSAONF").SetAsString(ColunaOperacao("FK_FINALIDADEEMISSAONF"));
  // Any operation type other than S is stored as E, an incoming note. CriaDeclaracaoItem tests
  // this column before it writes an import declaration.
  N.FieldByName("ENTRADASAIDA").SetAsString(ColunaOperacao("TIPO") == "S" ? "S" : "E");
  for (const char* Campo : {"INIBELCTOESTOQUE", "SERVICONOMUNICIPIO", "NOTAEMITIDA", "NOTASERVICO"})
    N.FieldByName(Campo).SetAsString("N");
  N.FieldByName("CalcNomeEntidade").SetAsString(Utf8::Copia(D.dest.xNome, 0, 60));
  N.FieldByName("CalcCNPJEntidade").SetAsString(FormataCnpj(SoNumerico(D.dest.CNPJCPF, false)));
  const int Entidade = N.FieldByName("FK_ENTIDADES").AsInteger();
  const bool ConsumidorFinal = ConsumidoresLidos.Le(Entidade, [Entidade] {
    auto Consumidor = ConsultaTela("Faturamento.ConsumidorFinalDoCliente");
    Consumidor->Params.ParamByName("PK").Value = TValor::Inteiro32(Entidade);
    Consumidor->Abre();
    return !Consumidor->IsEmpty() && Consumidor->FieldByName("CONSUMIDORFINAL").AsString() == "S";
  });
  // A store without a default leaves it empty.
  if (const int Calculo = ConsumidorFinal && CampoConfiguracaoLoja("TipoEmpresa").AsString() == "I"
                              ? 1
                              : CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger();
      Calculo != 0)
    N.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(Calculo);
  const TICMSTot& T = D.total.ICMSTot;
  // The totals are copied from the document and not added up from the items. The discount goes
  // into two columns, since the document has one figure for both the first and the total discount.
  for (const auto& [Campo, Valor] : {std::pair{"VALORTOTALIMPOSTOS", T.vTotTrib},
                                     {"BASEICMS", T.vBC},
                                     {"TOTALICMS", T.vICMS},
                                     {"VALORICMSZFM", T.vICMSDeson},
                                     {"BASEICMSSUBSTTRIB", T.vBCST},
                                     {"VALORICMSSUBSTTRIB", T.vST},
                                     {"TOTALMERCADORIAS", T.vProd},
                                     {"VALORFRETE", T.vFrete},
                                     {"VALORSEGURO", T.vSeg},
                                     {"VALORPRIMEIRODESC", T.vDesc},
                                     {"VALORTOTALDESCONTO", T.vDesc},
                                     {"VALORII", T.vII},
                                     {"TOTALIPI", T.vIPI},
                                     {"VALORPISMERCADORIAS", T.vPIS},
                                     {"VALORCOFINSMERCADORIAS", T.vCOFINS},
                                     {"VALORDESPACESSORIA", T.vOutro},
                                     {"TOTALNOTASAIDA", T.vNF}})
    N.FieldByName(Campo).SetAsCurrency(Valor);
  const TISSQNtot& S = D.total.ISSQNtot;
  const TretTrib& R = D.total.retTrib;
  // VALOROUTROSIMPSERV is the one derived amount: the sum of the withheld PIS, COFINS and CSLL.
  // With 6.50, 30.00 and 10.00 it holds 46.50. The withheld IR and the social security amount stay
  // out of the sum and have their own columns.
  for (const auto& [Campo, Valor] : {std::pair{"VALORSERVICO", S.vServ},
                                     {"VALORISS", S.vISS},
                                     {"VALORPISSERVICO", S.vPIS},
                                     {"VALORCOFINSSERVICO", S.vCOFINS},
                                     {"VALORPISRETIDO", R.vRetPIS},
                                     {"VALORCOFINSRETIDO", R.vRetCOFINS},
                                     {"VALORCSLL", R.vRetCSLL},
                                     {"BASEIR", R.vBCIRRF},
                                     {"VALORIRRETIDO", R.vIRRF},
                                     {"BASEINSS", R.vBCRetPrev},
                                     {"VALORINSS", R.vRetPrev},
                                     {"VALOROUTROSIMPSERV", R.vRetPIS + R.vRetCOFINS + R.vRetCSLL}})
    N.FieldByName(Campo).SetAsCurrency(Valor);
  // Called while the header is still in insert state, because it sets columns without opening or
  // posting the row.
  ReformaNotaXML(N, D);
  N.FieldByName("FK_TIPOFRETE")
      .SetAsInteger(RNX::TipoFretePeloModFrete(ConverteModalidadeFreteEmTexto(D.transp.modFrete)));
  // The header has a single set of volume columns, filled from the first group. The count is
  // tested first because a document may come without volumes.
  if (D.transp.vol.Quantidade() > 0) {
    const TVolCollectionItem& V = D.transp.vol.PegaItem(0);
    N.FieldByName("TOTALVOLUMES").SetAsInteger(V.qVol);
    N.FieldByName("ESPECIECOMPLEMENTO").SetAsString(Utf8::Copia(V.esp, 0, 60));
    N.FieldByName("MARCACOMPLEMENTO").SetAsString(V.marca);
    N.FieldByName("NUMEROCOMPLEMENTO").SetAsString(V.nVol);
    N.FieldByName("TOTALPESOLIQUIDO").SetAsCurrency(V.pesoL);
    N.FieldByName("TOTALPESOBRUTO").SetAsCurrency(V.pesoB);
  }
  N.FieldByName("PLACAVEICULO").SetAsString(D.transp.veicTransp.placa);
  N.FieldByName("UFPLACAVEICULO").SetAsString(D.transp.veicTransp.UF);
  N.FieldByName("RNTCVEICULO").SetAsString(D.transp.veicTransp.RNTC);
  // As with the volumes, one set of trailer columns is filled from the first trailer, if there is
  // one.
  if (D.transp.reboque.Quantidade() > 0) {
    const TVeiculo& Reboque = D.transp.reboque.PegaItem(0);
    N.FieldByName("PLACAREBOQUE").SetAsString(Reboque.placa);
    N.FieldByName("UFPLACAREBOQUE").SetAsString(Reboque.UF);
    N.FieldByName("RNTCREBOQUE").SetAsString(Reboque.RNTC);
  }
  N.FieldByName("MENSAGEMFISCAL").SetAsString(D.infAdic.infCpl);
  // The header is posted before the address rows that refer to its key are added; it remains the
  // current row, so CriaEnderecos can read PK from it.
  N.Post();
  CriaEnderecos();
  N.EnableControls();
}

// Makes the billing address from the recipient and, when the document names another place of
// delivery, a second row for that. Both are tied to the note through the PK of the current header
// row.
void TGeraNFSaidaPeloXML::CriaEnderecos() {
  const TNFe& D = *NotaXML;
  const int Nota = cdsNotaFiscalSaida.FieldByName("PK").AsInteger();
  TKvClientDataSet& F = cdsEnderecoFaturamento;
  F.Append();
  F.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Nota);
  F.FieldByName("FK_TIPOENDERECO").SetAsInteger(2);
  EnderecoNotaXML(F, D.dest.enderDest);
  // The CEP is held as a number, which loses leading zeros, so it is padded back to eight digits
  // before formatting: 1234567 becomes 01234567.
  F.FieldByName("CEP").SetAsString(FormataCep(StrZero(8, 0, D.dest.enderDest.CEP)));
  F.Post();
  // The street tells whether a delivery group was given. A blank one, spaces included, means the
  // goods go to the recipient's address and no delivery row is made.
  if (Utf8::Apara(D.entrega.xLgr).empty()) return;
  TKvClientDataSet& E = cdsEnderecoEntrega;
  E.Append();
  E.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Nota);
  E.FieldByName("FK_TIPOENDERECO").SetAsInteger(4);
  E.FieldByName("CNPJENTREGA").SetAsString(D.entrega.CNPJCPF);
  EnderecoNotaXML(E, D.entrega);
  E.Post();
}

// Makes one row for each product line of the document: finds the product, copies amounts and
// taxes, derives the fiscal codes, posts, and then handles the import declaration. The header must
// already be posted and current. The AFRMM is shared out after the loop, once its total is known.
void TGeraNFSaidaPeloXML::CriaItensNota() {
  const TNFe& D = *NotaXML;
  const bool Importacao = ColunaOperacao("OPERACAOIMPORTACAO") == "S";
  // This is the regime of the store, while Crt below is that of the document's issuer. The two can
  // differ, and the fiscal codes depend on both.
  const bool EmpresaSimples = CampoConfiguracaoLoja("SimplesNacional").AsString() == "S";
  const std::string Crt = ConverteCrtEmTexto(D.emit.CRT);
  const bool Saida = ColunaOperacao("TIPO") == "S";
  const bool CodigoDoFornecedor = CampoConfiguracaoLoja("DestinoCodProdImportaXML").AsString() == "C";
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // Each of the item's fields found by name once for all the items.
  std::unordered_map<const char*, TField*> CamposItem;
  // The map is keyed by the address of the name, not by its text, which suits the string literals
  // passed here. The same name written in two places may take two entries, both leading to the
  // same field. A name built at run time must not be passed, as its address could be reused for
  // another text.
  const auto CampoItem = [&I, &CamposItem](const char* Nome) -> TField& {
    TField*& F = CamposItem[Nome];
    if (!F) F = &I.FieldByName(Nome);
    return *F;
  };
  // The item's controls neither write into the rows made here nor follow them.
  I.DisableControls();
  // An estimate that takes the remaining files to be as long as this one: 30 items with 4 files to
  // go ask for 120 keys.
  const int Reserva = static_cast<int>(D.det.Quantidade()) * ArquivosRestantes();
  for (size_t Indice = 0; Indice < D.det.Quantidade(); ++Indice) {
    const TDetCollectionItem& Det = D.det.PegaItem(Indice);
    const TProd& P = Det.prod;
    const TImposto& Imp = Det.imposto;
    I.Append();
    CampoItem("PK").SetAsInteger(ChavesItens.Proxima(Reserva));
    CampoItem("FK_NOTAFISCALSAIDA").SetAsInteger(cdsNotaFiscalSaida.FieldByName("PK").AsInteger());
    // Items are numbered from 1, while Indice starts at 0.
    CampoItem("CODITEM").SetAsInteger(static_cast<int>(Indice) + 1);
    CampoItem("DESCRICAOPRODUTO").SetAsString(P.xProd);
    const std::string DigitosEan = SoNumerico(P.cEAN, false);
    // A barcode is kept when it has some digit other than zero. "SEM GTIN" has no digits and
    // "00000000" has only zeros, so both leave the column unset and the search by barcode below is
    // skipped.
    if (!DigitosEan.empty() && DigitosEan.find_first_not_of('0') != std::string::npos &&
        Utf8::Maiusculas(P.cEAN) != "SEM GTIN")
      CampoItem("CalcCodigoBarra").SetAsString(P.cEAN);
    CampoItem("CalcCodigoProdutoXML").SetAsString(Utf8::Maiusculas(P.cProd));
    // The product by its barcode, else by the document's code when the
    // store takes the supplier's code as its own; each compared in its
    // column's own type.
    TGradeDoCodigo Produto;
    // Replaces Produto with the result of the search, found or not; a Grade of 0 then means not
    // found. Coluna picks the query, and the query's name is part of the reading key, so the same
    // code searched as barcode and as product code does not share one answer.
    const auto ProcuraProduto = [this, &Produto](const char* Coluna, const TValor& Codigo) {
      const std::string Consulta = std::string("Faturamento.GradePeloCodigo.") + Coluna;
      Produto = GradesLidas.Le(ChaveLeitura(Consulta, Codigo), [&Consulta, &Codigo] {
        auto Q = ConsultaTela(Consulta);
        Q->Params.ParamByName("CODIGO").Value = Codigo;
        Q->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
        Q->Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
        Q->Abre();
        if (Q->IsEmpty()) return TGradeDoCodigo{};
        return TGradeDoCodigo{.Grade = Q->FieldByName("PK").AsInteger(),
                              .Codigo = Q->FieldByName("CODIGOPRODUTO").AsString(),
                              .Descricao = Q->FieldByName("DESCRICAO").AsString()};
      });
    };
    // The barcode is compared as a 64-bit number. Eighteen digits always fit, whereas some numbers
    // of nineteen do not and would make stoll throw. As a number, a code with leading zeros
    // matches the same code without them.
    if (const std::string Barra = CampoItem("CalcCodigoBarra").AsString(); !Barra.empty() && Barra.size() <= 18 &&
                                                                      Barra.find_first_not_of("0123456789") == std::string::npos)
      ProcuraProduto("CODIGOBARRA", TValor::Inteiro64(std::stoll(Barra)));
    // Runs when the barcode found nothing. The code was upper-cased when it was stored, so the
    // comparison uses that form and not the document's own spelling.
    if (Produto.Grade == 0 && CodigoDoFornecedor && !CampoItem("CalcCodigoProdutoXML").AsString().empty())
      ProcuraProduto("CODIGOPRODUTO", TValor::Texto(CampoItem("CalcCodigoProdutoXML").AsString()));
    // An item without a known product is still kept, with the document's description and no link
    // to a product.
    if (Produto.Grade != 0) {
      CampoItem("FK_GRADEPRODUTOS").SetAsInteger(Produto.Grade);
      CampoItem("CODIGOPRODUTO").SetAsString(Produto.Codigo);
      // The document's description takes precedence; the registered one fills in when the
      // document's is blank.
      if (Utf8::Apara(P.xProd).empty()) CampoItem("DESCRICAOPRODUTO").SetAsString(Produto.Descricao);
      const TProdutoItem Dados = ProdutoDoItem(Produto.Grade);
      CampoItem("CONTROLALOTEPRODUTO").SetAsString(Dados.ControlaLote ? "S" : "N");
      CampoItem("CONTROLANUMEROSERIE").SetAsString(Dados.ControlaNumeroSerie ? "S" : "N");
    }
    CampoItem("INFORMACOESADICIONAIS").SetAsString(Det.infAdProd);
    CampoItem("FK_UNIDADEMEDIDA")
        .SetAsInteger(ChaveDoCodigo("UNIDADEMEDIDA", "CODIGOUNIDADE", TValor::Texto(Utf8::Maiusculas(P.uCom))));
    // RateiaAFRMMItens reads this flag back when it shares out the freight surcharge, so the value
    // must stay S or N.
    CampoItem("INCORPORANOTOTAL").SetAsString(ConverteIndTotEmTexto(P.indTot) == "1" ? "S" : "N");
    CampoItem("QUANTIDADEITEM").SetAsCurrency(P.qCom);
    // Unit prices go through BCD because Currency holds four decimals: 0.12345678 would be cut to
    // about 0.1235, and quantity times price would no longer match the line's total. Gross and net
    // price start equal, as the discount has its own column.
    CampoItem("VALORUNITARIOBRUTO").SetAsBCD(P.vUnCom);
    CampoItem("VALORUNITARIO").SetAsBCD(P.vUnCom);
    for (const auto& [Campo, Valor] : {std::pair{"VALORTOTAL", P.vProd},
                                       {"FRETEPROPORCIONAL", P.vFrete},
                                       {"DESPACESSORIAPROPORCIONAL", P.vOutro},
                                       {"SEGUROPROPORCIONAL", P.vSeg},
                                       {"DESCONTOPROPORCIONAL", P.vDesc}})
      CampoItem(Campo).SetAsCurrency(Valor);
    // The taxable unit is stored when it differs from the commercial one, for instance goods sold
    // by CX and taxed by UN. The comparison is made on the document's spelling, before
    // upper-casing.
    if (!P.uTrib.empty() && P.uTrib != P.uCom) {
      CampoItem("FK_UNIDADETRIBUTAVEL")
          .SetAsInteger(ChaveDoCodigo("UNIDADEMEDIDA", "CODIGOUNIDADE", TValor::Texto(Utf8::Maiusculas(P.uTrib))));
      CampoItem("QUANTIDADETRIBUTAVEL").SetAsCurrency(P.qTrib);
      CampoItem("VALORUNITARIOTRIBUTAVEL").SetAsBCD(P.vUnTrib);
    }
    CampoItem("CalcCodigoFCI").SetAsString(P.nFCI);
    CampoItem("CLASSIFICACAOIPI").SetAsString(FormataNcm(P.NCM));
    CampoItem("CEST").SetAsString(FormataCest(P.CEST));
    const TICMS& Icms = Imp.ICMS;
    CampoItem("FK_ORIGEMMERCADORIA")
        .SetAsInteger(ChaveDoCodigo("ORIGEMMERCADORIA", "CODIGO",
                                    TValor::Inteiro32(std::stoi(ConverteOrigemMercadoriaEmTexto(Icms.orig)))));
    // The rule receives both the CST and the CSOSN, since the issuer's regime and the store's may
    // differ. An empty answer leaves the situation columns unset.
    const std::string Situacao = RNX::SituacaoIcmsDigitada(EmpresaSimples, Crt, Importacao,
                                                           ConverteCstIcmsEmTexto(Icms.CST),
                                                           ConverteCsosnEmTexto(Icms.CSOSN));
    if (!Situacao.empty())
      CampoItem(EmpresaSimples ? "FK_SITUACAOTRIBUTARIASIMPLES" : "FK_SITUACAOTRIBUTARIAICMS")
          .SetAsInteger(ChaveDoCodigo(EmpresaSimples ? "SITUACAOTRIBUTARIASIMPLES" : "SITUACAOTRIBUTARIAICMS",
                                      "CODIGO", TValor::Inteiro32(std::stoi(Situacao))));
    // Rates, bases and values are taken as the document states them; nothing is recalculated, so
    // the items keep agreeing with the header's totals.
    for (const auto& [Campo, Valor] : {std::pair{"REDUCAOICMS", Icms.pRedBC},
                                       {"BASEICMS", Icms.vBC},
                                       {"ALIQUOTAICMS", Icms.pICMS},
                                       {"VALORICMS", Icms.vICMS},
                                       {"IVASUBSTTRIB", Icms.pMVAST},
                                       {"REDUCAOICMSSUBSTTRIB", Icms.pRedBCST},
                                       {"BASEICMSSUBSTTRIB", Icms.vBCST},
                                       {"ALIQUOTAICMSSUBSTTRIB", Icms.pICMSST},
                                       {"VALORICMSSUBSTTRIB", Icms.vICMSST},
                                       {"BASEII", Imp.II.vBC},
                                       {"VALORII", Imp.II.vII},
                                       {"DESPESASADUANEIRAS", Imp.II.vDespAdu},
                                       {"VALORIOFIMPORTACAO", Imp.II.vIOF},
                                       {"BASEIPI", Imp.IPI.vBC},
                                       {"ALIQUOTAIPI", Imp.IPI.pIPI},
                                       {"VALORIPI", Imp.IPI.vIPI},
                                       {"BASEPIS", Imp.PIS.vBC},
                                       {"ALIQUOTAPIS", Imp.PIS.pPIS},
                                       {"VALORPIS", Imp.PIS.vPIS},
                                       {"BASECOFINS", Imp.COFINS.vBC},
                                       {"ALIQUOTACOFINS", Imp.COFINS.pCOFINS},
                                       {"VALORCOFINS", Imp.COFINS.vCOFINS}})
      CampoItem(Campo).SetAsCurrency(Valor);
    // The document's II group gives a base and a value but no rate, so the rate is derived from
    // those two. When none can be derived the column stays unset.
    if (const auto Aliquota = RNX::AliquotaII(Imp.II.vII.ParaReal(), Imp.II.vBC.ParaReal()))
      CampoItem("ALIQUOTAII").SetAsFloat(*Aliquota);
    // An item without an IPI group (whose cEnq is required) carries no CST of it.
    std::string Ipi = RNX::SituacaoIpiDigitada(Crt, Importacao,
                                               Imp.IPI.cEnq.empty() ? "" : ConverteCstIpiEmTexto(Imp.IPI.CST));
    // Codes are looked up as numbers, so "03" searches for 3. An empty code is turned into 0 here,
    // because stoi throws on an empty string.
    int SituacaoIpi = Ipi.empty() ? 0 : ChaveDoCodigo("SITUACAOTRIBUTARIAIPI", "CODIGO", TValor::Inteiro32(std::stoi(Ipi)));
    // Covers both an item without a code and a code the store's table lacks; the two arrive here
    // as 0 and get the default situation.
    if (SituacaoIpi == 0)
      SituacaoIpi = ChaveDoCodigo("SITUACAOTRIBUTARIAIPI", "CODIGO",
                                  TValor::Inteiro32(std::stoi(RNX::SituacaoIpiPadrao)));
    CampoItem("FK_SITUACAOTRIBUTARIAIPI").SetAsInteger(SituacaoIpi);
    // The framework of that code, else the general one (999); none when
    // the store has neither.
    const std::string Enquadramento = SoNumerico(Imp.IPI.cEnq, false);
    int Quadro = Enquadramento.empty() ? 0
                                       : ChaveDoCodigo("ENQUADRAMENTOIPI", "CODIGO",
                                                       TValor::Inteiro32(std::stoi(Enquadramento)));
    if (Quadro == 0) Quadro = ChaveDoCodigo("ENQUADRAMENTOIPI", "CODIGO", TValor::Inteiro32(999));
    // A key of 0 is not written, so the item has no framework instead of a link to a missing row.
    if (Quadro != 0) CampoItem("FK_ENQUADRAMENTOIPI").SetAsInteger(Quadro);
    CampoItem("FK_TIPOCALCULOPISCOFINS").SetAsInteger(1);
    // The issuer's regime comes first: with Crt 1 the code is 99 whatever the document says.
    // Otherwise an outgoing note keeps the document's code, and an incoming one has it converted
    // to its entry counterpart. PIS and COFINS share the rule and the table, and an empty code
    // gives 0.
    const auto PisCofins = [&](const std::string& Cst) {
      const std::string Codigo = Crt == "1" ? "99" : Saida ? Cst : RNX::ConverteCstPisCofinsEntrada(Cst);
      return Codigo.empty() ? 0 : ChaveDoCodigo("SITUACAOTRIBUTARIAPISCOFINS", "CODIGO",
                                               TValor::Inteiro32(std::stoi(Codigo)));
    };
    CampoItem("FK_SITUACAOTRIBUTARIAPIS").SetAsInteger(PisCofins(ConverteCstPisEmTexto(Imp.PIS.CST)));
    CampoItem("FK_SITUACAOTRIBUTARIACOFINS").SetAsInteger(PisCofins(ConverteCstCofinsEmTexto(Imp.COFINS.CST)));
    ReformaItemNotaXML(I, Imp);
    // This and the stock conversion work on the current item, so they come after its columns are
    // filled and before it is posted.
    AtribuiNaturezaFiscalItem();
    ConverteQuantidadeEstoque();
    I.Post();
    // Comes after the post, while the item is still the current row, because the addition's row
    // takes its key from there.
    CriaDeclaracaoItem(static_cast<int>(Indice));
  }
  // Has to wait for the whole loop, since every item with a declaration may add to the AFRMM being
  // shared.
  RateiaAFRMMItens();
  I.First();
  I.EnableControls();
}

// Keeps one declaration row for the whole note. Each item that has a declaration writes over its
// descriptive columns, while the AFRMM and the header's customs expenses accumulate. Outgoing
// notes and items without a declaration leave everything untouched. IndiceItem is the zero-based
// position in the document and must match the current item row.
void TGeraNFSaidaPeloXML::CriaDeclaracaoItem(int IndiceItem) {
  const TProd& P = NotaXML->det.PegaItem(static_cast<size_t>(IndiceItem)).prod;
  if (cdsNotaFiscalSaida.FieldByName("ENTRADASAIDA").AsString() != "E" || P.DI.Quantidade() == 0) return;
  const TDICollectionItem& Di = P.DI.PegaItem(0);
  TKvClientDataSet& D = cdsDeclaracaoImportacao;
  // The first item with a declaration creates the row, and later ones reopen it.
  if (D.IsEmpty()) {
    D.Append();
    D.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(cdsNotaFiscalSaida.FieldByName("PK").AsInteger());
  } else {
    D.Edit();
  }
  D.FieldByName("COMPLETASIMPLIFICADA").SetAsString("C");
  D.FieldByName("NUMERO").SetAsString(Di.nDI);
  D.FieldByName("DATA").SetAsDateTime(Di.dDI);
  D.FieldByName("LOCALDESEMBARACO").SetAsString(Di.xLocDesemb);
  D.FieldByName("UFDESEMBARACO").SetAsString(Di.UFDesemb);
  D.FieldByName("DATADESEMBARACO").SetAsDateTime(Di.dDesemb);
  // Reads its own earlier value back as a running total: items with 100.00 and 50.00 leave 150.00.
  D.FieldByName("VALORAFRMM").SetAsCurrency(D.FieldByName("VALORAFRMM").AsCurrency() + Di.vAFRMM);
  // A transport route outside 1 to 10 is not written, so the column keeps what it had, be it
  // nothing or the route of an earlier item.
  if (const int Via = std::stoi(ConverteTpViaTranspEmTexto(Di.tpViaTransp)); Via >= 1 && Via <= 10)
    D.FieldByName("FK_VIATRANSPORTE").SetAsInteger(Via);
  const int Forma = std::stoi(ConverteTpIntermedioEmTexto(Di.tpIntermedio));
  // Forms 2 and 3 are kept as they are, and any other value is stored as 1.
  D.FieldByName("FK_FORMAIMPORTACAO").SetAsInteger(Forma == 2 || Forma == 3 ? Forma : 1);
  D.FieldByName("CNPJTERCEIRO").SetAsString(Di.CNPJ);
  D.FieldByName("UFTERCEIRO").SetAsString(Di.UFTerceiro);
  D.Post();
  // The item is linked to its first addition; a declaration without additions makes no row here.
  if (Di.adi.Quantidade() > 0) {
    cdsItensDI.Append();
    cdsItensDI.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(cdsItensNotaFiscalSaida.FieldByName("PK").AsInteger());
    cdsItensDI.FieldByName("NUMEROADICAO").SetAsInteger(Di.adi.PegaItem(0).nAdicao);
    cdsItensDI.FieldByName("NUMEROITEMADICAO").SetAsInteger(Di.adi.PegaItem(0).nSeqAdic);
    cdsItensDI.Post();
  }
  // The header was already posted, so it is reopened to add this item's customs expenses and
  // posted again, ready for the next item to do the same.
  cdsNotaFiscalSaida.Edit();
  cdsNotaFiscalSaida.FieldByName("DESPESASADUANEIRAS")
      .SetAsCurrency(cdsNotaFiscalSaida.FieldByName("DESPESASADUANEIRAS").AsCurrency() +
                     NotaXML->det.PegaItem(static_cast<size_t>(IndiceItem)).imposto.II.vDespAdu);
  cdsNotaFiscalSaida.Post();
}

// Shares the declaration's AFRMM among the items in two passes, one collecting what the rule needs
// and one writing the shares. The two are matched by position alone, so the rows must keep the
// same order and number in between. Without a declaration or with a zero amount the items are left
// as they are.
void TGeraNFSaidaPeloXML::RateiaAFRMMItens() {
  if (!cdsDeclaracaoImportacao.Active() || cdsDeclaracaoImportacao.IsEmpty()) return;
  const TDecimal Afrmm = cdsDeclaracaoImportacao.FieldByName("VALORAFRMM").AsBCD();
  if (Afrmm.EhZero()) return;
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  std::vector<RNX::TItemAFRMM> Itens;
  for (I.First(); !I.Eof(); I.Next())
    Itens.push_back({.ValorTotal = I.FieldByName("VALORTOTAL").AsBCD(),
                     .IncorporaNoTotal = I.FieldByName("INCORPORANOTOTAL").AsString() == "S"});
  const std::vector<TDecimal> Partes = RNX::RateiaAFRMMItens(Afrmm, Itens);
  size_t Indice = 0;
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    // Partes follows the order of the first pass, so the third row visited takes the third share.
    I.FieldByName("VALORAFRMM").SetAsBCD(Partes[Indice++]);
    I.Post();
  }
  I.First();
}

// Makes one title for the note and one installment for each duplicate; a document without
// duplicates makes neither. The title stays in insert state while the installments are posted,
// because its total is known when the loop ends. The header must be current, as its key and number
// are read from it.
void TGeraNFSaidaPeloXML::CriaTitulosReceber() {
  const TNFe& D = *NotaXML;
  const size_t Duplicatas = D.cobr.dup.Quantidade();
  if (Duplicatas == 0) return;
  const std::string Codigo = cdsNotaFiscalSaida.FieldByName("CODIGONOTA").AsString();
  const int Tamanho = CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger();
  // The number is padded with zeros to the configured size: with size 6, "1234" becomes "001234",
  // while "1234567" is longer and stays whole. A note that has no number yet gives "000000".
  const std::string Documento = static_cast<int>(Codigo.size()) > Tamanho
                                    ? Codigo
                                    : StrZero(Tamanho, 0, Codigo.empty() ? 0 : std::stold(Codigo));
  TKvClientDataSet& T = cdsTitulos;
  T.DisableControls();
  cdsParcelas.DisableControls();
  T.Append();
  T.FieldByName("PK").SetAsInteger(ChavesTitulos.Proxima(ArquivosRestantes()));
  T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  T.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.IsEmpty() ? 0 : cdsEntidades.FieldByName("PK").AsInteger());
  T.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(cdsNotaFiscalSaida.FieldByName("PK").AsInteger());
  // The title follows the operation: an outgoing note is to be received, and any other is to be
  // paid.
  T.FieldByName("PAGARRECEBER").SetAsString(ColunaOperacao("TIPO") == "S" ? "R" : "P");
  T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
  // Takes the document's emission date, even where the header was given the current billing date.
  T.FieldByName("DATAEMISSAO").SetAsDateTime(std::floor(D.ide.dEmi));
  T.FieldByName("DOCUMENTO").SetAsString(Documento);
  // The operation's history, else the text of a receivable of the number.
  const std::string HistoricoOperacao = ColunaOperacao("FK_HISTORICO");
  std::string Descricao = "TITULO A RECEBER " + Codigo;
  // Both an empty text and "0" mean that the operation has no history, and the default description
  // is kept.
  if (!HistoricoOperacao.empty() && HistoricoOperacao != "0") {
    const int Historico = std::stoi(HistoricoOperacao);
    // The optional tells a history that does not exist from one whose description is empty. The
    // missing one leaves FK_HISTORICOS unset and the default text in place; the empty one is used
    // as it is.
    const std::optional<std::string>& Texto = HistoricosLidos.Le(Historico, [Historico] {
      auto H = ConsultaTela("Faturamento.DescricaoHistorico");
      H->Params.ParamByName("PK").Value = TValor::Inteiro32(Historico);
      H->Abre();
      return H->IsEmpty() ? std::nullopt : std::optional<std::string>(H->FieldByName("DESCRICAO").AsString());
    });
    if (Texto) {
      T.FieldByName("FK_HISTORICOS").SetAsInteger(Historico);
      Descricao = *Texto;
    }
  }
  T.FieldByName("DESCRICAOHISTORICO").SetAsString(Descricao);
  T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(static_cast<int>(Duplicatas));
  Currency Total;
  for (size_t Indice = 0; Indice < Duplicatas; ++Indice) {
    const TDupCollectionItem& Dup = D.cobr.dup.PegaItem(Indice);
    TKvClientDataSet& P = cdsParcelas;
    P.Append();
    // The title's key was set before the loop, so the installments can refer to it although the
    // title is not posted yet.
    P.FieldByName("FK_TITULOPAGARRECEBER").SetAsInteger(T.FieldByName("PK").AsInteger());
    P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
    P.FieldByName("FK_STATUS").SetAsInteger(1);
    P.FieldByName("STATUSATUAL").SetAsString("Em Aberto");
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(static_cast<int>(Indice) + 1);
    // Number, position and count together identify the installment: the second of three for 001234
    // is "001234-2/3".
    P.FieldByName("DOCUMENTOPARCELA")
        .SetAsString(Documento + "-" + std::to_string(Indice + 1) + "/" + std::to_string(Duplicatas));
    // A new installment is wholly open, so its open amount equals its value.
    for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
      P.FieldByName(Campo).SetAsCurrency(Dup.vDup);
    for (const char* Campo : {"DATAPRAZODESCONTO", "DATAPRAZOMULTA", "DATAVENCIMENTO"})
      P.FieldByName(Campo).SetAsDateTime(Dup.dVenc);
    const TDateTime Vencimento = Dup.dVenc;
    // The expected date comes from the company's next business day for the due date, while the due
    // date itself stays as the document gives it. Reading it by date lets installments that fall
    // due on the same day share the key.
    P.FieldByName("DATAPREVISAO")
        .SetAsDateTime(PrevisoesLidas.Le(Vencimento, [Vencimento] { return ProximoDiaUtilEmpresa(Vencimento); }));
    P.Post();
    Total = Total + Dup.vDup;
  }
  // The title is worth the sum of its duplicates, not the note's total: two of 150.00 make 300.00
  // whatever the header says.
  T.FieldByName("VALORTOTAL").SetAsCurrency(Total);
  T.FieldByName("VALORORIGINAL").SetAsCurrency(Total);
  T.Post();
  cdsParcelas.First();
  cdsParcelas.EnableControls();
  T.EnableControls();
}
