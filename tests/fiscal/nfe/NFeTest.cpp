/*
 * Checks the state in which a TNFe and its nested parts start, and how its lists create, hand out
 * and drop their items. Each test builds its own TNFe and shares nothing with the others. Several
 * enum defaults are pinned by the text their Converte function gives, so a default that changes
 * its code fails here even when the enum names stay the same.
 */
#include "fiscal/nfe/NFe.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A version of zero or below counts as not set and falls back to 2.0. The attribute has two
// decimals, so 3.1 becomes 3.10.
TEST(NFe, VersaoDoLeiaute) {
  const struct {
    double Versao;
    double Efetiva;
    const char* Atributo;
  } Casos[] = {
      {0, 2.0, "versao=\"2.00\""},  // not set
      {-1, 2.0, "versao=\"2.00\""},
      {4.0, 4.0, "versao=\"4.00\""},
      {3.1, 3.1, "versao=\"3.10\""},
      {3.999, 3.999, "versao=\"4.00\""},  // rounded only in the attribute
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TNFe Nota;
    Nota.infNFe.versao = C.Versao;
    EXPECT_DOUBLE_EQ(Nota.infNFe.VersaoEfetiva(), C.Efetiva);
    EXPECT_EQ(Nota.infNFe.AtributoVersao(), C.Atributo);
  }
}

TEST(NFe, NotaNovaComSeusPadroes) {
  TNFe Nota;
  for (const TEndereco* Endereco : {&Nota.emit.enderEmit, &Nota.dest.enderDest}) {
    EXPECT_EQ(Endereco->cPais, 1058);
    EXPECT_EQ(Endereco->xPais, "BRASIL");
  }
  // Unlike the two addresses above, the pick-up and delivery places start without a country, so a
  // filled one must set its own.
  for (const TLocal* Local : {&Nota.retirada, &Nota.entrega}) {
    EXPECT_EQ(Local->cPais, 0);
    EXPECT_EQ(Local->xPais, "");
  }
  EXPECT_EQ(ConverteCrtEmTexto(Nota.emit.CRT), "3");
  EXPECT_EQ(Nota.ide.NFref.Quantidade(), 0u);
  EXPECT_EQ(Nota.det.Quantidade(), 0u);
  EXPECT_EQ(Nota.pag.vTroco, Currency(0));
  EXPECT_EQ(Nota.procNFe.nProt, "");
  EXPECT_DOUBLE_EQ(Nota.ide.dEmi, 0);
}

TEST(NFe, ItemNovo) {
  TNFe Nota;
  TDetCollectionItem& Item = Nota.det.CriaItem();
  EXPECT_EQ(Item.prod.indEscala, esNenhum);
  EXPECT_EQ(ConverteIndEscalaEmTexto(Item.prod.indEscala), "");
  // The counts are unsigned, so a zero sum means that none of these lists starts with an item.
  EXPECT_EQ(Item.prod.DI.Quantidade() + Item.prod.NVE.Quantidade() +
                Item.prod.detExport.Quantidade() + Item.prod.rastro.Quantidade() +
                Item.prod.med.Quantidade() + Item.prod.arma.Quantidade() +
                Item.prod.comb.origComb.Quantidade(),
            0u);
  EXPECT_EQ(Item.prod.qCom, Currency(0));
  EXPECT_TRUE(Item.prod.vUnCom.EhZero());
  EXPECT_EQ(Item.pDevol, Currency(0));

  const TICMS& Icms = Item.imposto.ICMS;
  EXPECT_EQ(ConverteCstIcmsEmTexto(Icms.CST), "00");
  EXPECT_EQ(ConverteCsosnEmTexto(Icms.CSOSN), "");
  EXPECT_EQ(ConverteOrigemMercadoriaEmTexto(Icms.orig), "0");
  EXPECT_EQ(ConverteModBcEmTexto(Icms.modBC), "0");
  EXPECT_EQ(Icms.vICMSMonoRet, Currency(0));

  Item.prod.AtribuiCFOP("5102");
  EXPECT_EQ(Item.prod.CFOP, "5102");
  // An empty text clears the CFOP instead of being ignored.
  Item.prod.AtribuiCFOP("");
  EXPECT_EQ(Item.prod.CFOP, "");
}

TEST(NFe, PagamentoNovoSemIndicadorNemBandeira) {
  TNFe Nota;
  const TpagCollectionItem& Pagamento = Nota.pag.CriaItem();
  EXPECT_EQ(ConverteIndPagEmTexto(Pagamento.indPag), "");
  EXPECT_EQ(ConverteBandeiraCartaoEmTexto(Pagamento.tBand), "");
  EXPECT_EQ(Pagamento.tBand, 255);
  EXPECT_EQ(ConverteFormaPagamentoEmTexto(Pagamento.tPag), "01");
}

TEST(NFe, ListasGuardamAOrdemEDonoDosItens) {
  TNFe Nota;
  // CriaItem returns a reference to the stored item, so the assignment changes the list's own
  // element.
  for (int N = 1; N <= 3; ++N) Nota.det.CriaItem().prod.nItem = N;
  TDetCollectionItem& Primeiro = Nota.det.PegaItem(0);
  TDICollectionItem& Declaracao = Primeiro.prod.DI.CriaItem();
  Declaracao.adi.CriaItem().nAdicao = 7;
  Primeiro.prod.comb.origComb.CriaItem().indImport = imImportado;

  EXPECT_EQ(Nota.det.Quantidade(), 3u);
  for (size_t I = 0; I < 3; ++I) EXPECT_EQ(Nota.det.PegaItem(I).prod.nItem, int(I) + 1);
  // Items keep their place while others are appended.
  EXPECT_EQ(&Nota.det.PegaItem(0), &Primeiro);
  EXPECT_EQ(Nota.det.PegaItem(0).prod.DI.PegaItem(0).adi.PegaItem(0).nAdicao, 7);
  EXPECT_THROW(Nota.det.PegaItem(3), std::out_of_range);

  Nota.autXML.CriaItemNFe().CNPJCPF = "11222333000181";
  EXPECT_EQ(Nota.autXML.PegaItemNFe(0).CNPJCPF, "11222333000181");
  EXPECT_THROW(Nota.autXML.PegaItemNFe(1), std::out_of_range);

  TVolCollectionItem& Volume = Nota.transp.vol.CriaItem();
  Volume.lacres.CriaItem().nLacre = "L-1";
  Nota.transp.reboque.CriaItem().placa = "ABC1D23";
  // Primeiro, Declaracao and Volume refer into these two lists, so none of them is used after the
  // clearing.
  Nota.det.Limpa();
  Nota.transp.vol.Limpa();
  EXPECT_EQ(Nota.det.Quantidade(), 0u);
  EXPECT_EQ(Nota.transp.vol.Quantidade(), 0u);
  // Clearing vol leaves its sibling list in transp untouched.
  EXPECT_EQ(Nota.transp.reboque.PegaItem(0).placa, "ABC1D23");
}
