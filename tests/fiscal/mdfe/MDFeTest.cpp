/*
 * Checks the manifest model by itself, before any XML is written. Plain reads cover the version
 * text and the values a new TMDFe starts with, and CriaItem and PegaItem show how its collections
 * hand out items. The last test compiles the manifest and NF-e headers together, so a name clash
 * between the two models shows up at build time.
 */
#include "fiscal/mdfe/MDFe.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "fiscal/nfe/NFe.h"

using namespace MDFe;

TEST(MDFe, TextoVersao) {
  TinfMDFe Inf;
  EXPECT_EQ(Inf.TextoVersao(), "versao=\"1.00\"");
  Inf.Versao = 3;
  EXPECT_EQ(Inf.TextoVersao(), "versao=\"3.00\"");
  // A version of -1 is not printed as it stands: it gives the same 1.00 text as a fresh TinfMDFe.
  Inf.Versao = -1;
  EXPECT_EQ(Inf.TextoVersao(), "versao=\"1.00\"");
}

TEST(MDFe, NovoTemGruposEListasVazias) {
  const TMDFe MDFe;
  EXPECT_EQ(MDFe.ide.indCanalVerde, inNao);
  EXPECT_EQ(MDFe.ide.indCarregaPosterior, inNao);
  EXPECT_EQ(MDFe.ide.tpTransp, ttrNenhum);
  EXPECT_EQ(MDFe.ide.dhEmi, 0);
  for (size_t Quantidade : {MDFe.ide.infMunCarrega.Quantidade(),
                            MDFe.ide.infPercurso.Quantidade(),
                            MDFe.rodo.infANTT.infCIOT.Quantidade(),
                            MDFe.rodo.infANTT.infContratante.Quantidade(),
                            MDFe.rodo.infANTT.valePed.disp.Quantidade(),
                            MDFe.rodo.infANTT.infPag.Quantidade(),
                            MDFe.rodo.veicTracao.condutor.Quantidade(),
                            MDFe.rodo.veicReboque.Quantidade(),
                            MDFe.rodo.valePed.disp.Quantidade(),
                            MDFe.rodo.lacRodo.Quantidade(),
                            MDFe.aquav.infTermCarreg.Quantidade(),
                            MDFe.aquav.infTermDescarreg.Quantidade(),
                            MDFe.aquav.infEmbComb.Quantidade(),
                            MDFe.aquav.infUnidCargaVazia.Quantidade(),
                            MDFe.aquav.infUnidTranspVazia.Quantidade(),
                            MDFe.ferrov.vag.Quantidade(),
                            MDFe.infDoc.infMunDescarga.Quantidade(),
                            MDFe.seg.Quantidade(),
                            MDFe.lacres.Quantidade(),
                            MDFe.autXML.Quantidade()})
    EXPECT_EQ(Quantidade, 0u);
  EXPECT_TRUE(MDFe.procMDFe.nProt.empty());
  EXPECT_TRUE(MDFe.Signature.DigestValue.empty());
}

TEST(MDFe, CriaItemDaItensComSuasListas) {
  TMDFe MDFe;
  // CriaItem returns a reference to the element stored in the list, not a copy, so filling
  // Municipio fills the manifest. The address comparison below holds that.
  TinfMunDescargaCollectionItem& Municipio = MDFe.infDoc.infMunDescarga.CriaItem();
  EXPECT_EQ(&MDFe.infDoc.infMunDescarga.PegaItem(0), &Municipio);
  EXPECT_EQ(Municipio.infCTe.Quantidade() + Municipio.infCT.Quantidade() +
                Municipio.infNFe.Quantidade() + Municipio.infNF.Quantidade() +
                Municipio.infMDFeTransp.Quantidade(),
            0u);
  TinfCTeCollectionItem& CTe = Municipio.infCTe.CriaItem();
  EXPECT_EQ(CTe.infEntregaParcial.qtdTotal, 0);
  EXPECT_EQ(CTe.infEntregaParcial.qtdParcial, 0);
  EXPECT_EQ(CTe.infUnidTransp.Quantidade(), 0u);
  EXPECT_EQ(CTe.peri.Quantidade(), 0u);
  TinfPagCollectionItem& Pag = MDFe.rodo.infANTT.infPag.CriaItem();
  // This flag starts at its yes value, while indAntecipaAdiant below starts at no, so a new
  // payment is not neutral in every field.
  EXPECT_EQ(Pag.indAltoDesemp, iadSim);
  EXPECT_EQ(Pag.tpAntecip, tanNenhum);
  EXPECT_EQ(Pag.indAntecipaAdiant, inNao);
  EXPECT_THROW(MDFe.seg.PegaItem(0), std::out_of_range);
}

// Both models in one unit, as the fiscal operations hold them.
TEST(MDFe, ConviveComONFe) {
  const TMDFe Manifesto;
  const TNFe Nota;
  EXPECT_EQ(Manifesto.ide.tpTransp, ttrNenhum);
  EXPECT_EQ(Nota.emit.enderEmit.cPais, 1058);
  // Both namespaces declare a ve300. The leading :: picks the global one even under the using
  // directive above, and the two must stay distinct types.
  static_assert(!std::is_same_v<decltype(MDFe::ve300), decltype(::ve300)>);
}
