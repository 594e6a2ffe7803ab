#include "fiscal/nfe/NFeDANFEClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/base/DataHora.h"

namespace {

Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

TDetCollectionItem& Item(TNFe& NFe) {
  TDetCollectionItem& Det = NFe.det.CriaItem();
  Det.prod.xProd = "PRODUTO";
  return Det;
}

}  // namespace

TEST(DANFeLigacao, LigaDosDoisLadosESoltaAoSair) {
  TVEZuNFe Componente;
  {
    TVEZuNFeDANFEClass DANFE;
    DANFE.AtribuiVEZuNFe(&Componente);
    EXPECT_EQ(Componente.DANFE(), &DANFE);
    EXPECT_EQ(DANFE.VEZuNFe(), &Componente);
    Componente.AtribuiDANFE(nullptr);
    EXPECT_EQ(DANFE.VEZuNFe(), nullptr);
    Componente.AtribuiDANFE(&DANFE);
    EXPECT_EQ(DANFE.VEZuNFe(), &Componente);

    TVEZuNFeDANFEClass Outro;
    Componente.AtribuiDANFE(&Outro);
    EXPECT_EQ(DANFE.VEZuNFe(), nullptr);
    EXPECT_EQ(Outro.VEZuNFe(), &Componente);
  }
  EXPECT_EQ(Componente.DANFE(), nullptr);

  TVEZuNFeDANFEClass DANFE;
  {
    TVEZuNFe Temporario;
    Temporario.AtribuiDANFE(&DANFE);
    EXPECT_EQ(DANFE.VEZuNFe(), &Temporario);
  }
  EXPECT_EQ(DANFE.VEZuNFe(), nullptr);
}

TEST(DANFeLigacao, RecusaComponenteQueNaoEhNFe) {
  TVEZuNFe Componente;
  TVEZuDFe Outro;
  TVEZuNFeDANFEClass DANFE;
  DANFE.AtribuiVEZuNFe(&Componente);
  try {
    DANFE.AtribuiVEZuNFe(&Outro);
    FAIL();
  } catch (const EVEZuNFeException& E) {
    EXPECT_STREQ(E.what(), "VEZuDANFE.NFE deve ser do tipo TVEZuNFe");
  }
  EXPECT_EQ(DANFE.VEZuNFe(), &Componente);
  EXPECT_EQ(Componente.DANFE(), &DANFE);
}

TEST(DANFeLigacao, NotaNovaLeTipoDoDANFE) {
  TVEZuNFe Componente;
  {
    TVEZuNFeDANFEClass DANFE;
    DANFE.AtribuiTipoDANFE(tiPaisagem);
    Componente.AtribuiDANFE(&DANFE);
    EXPECT_EQ(Componente.Notas().AdicionaNotaNFe().NFe.ide.tpImp, tiPaisagem);
  }
  EXPECT_EQ(Componente.Notas().AdicionaNotaNFe().NFe.ide.tpImp, tiSemGeracao);
}

TEST(DANFeImpressao, OperacoesNaoImplementadas) {
  TVEZuNFeDANFEClass DANFE;
  try {
    DANFE.ImprimirEVENTOPDF();
    FAIL();
  } catch (const EVEZuNFeException& E) {
    EXPECT_STREQ(E.what(), "ImprimirEVENTOPDF não implementado em: TVEZuNFeDANFEClass");
  }
  EXPECT_THROW(DANFE.ImprimirDANFEComTarjaCancelada(), EVEZuNFeException);
  EXPECT_FALSE(DANFE.MarcaCancelada);
}

TEST(DANFeImpressao, PastaDoPdfPelaNota) {
  const auto Base = std::filesystem::temp_directory_path() / "kv_danfe_pasta";
  std::filesystem::remove_all(Base);
  TVEZuNFe Componente;
  TVEZuNFeDANFEClass DANFE;
  DANFE.AtribuiVEZuNFe(&Componente);
  DANFE.UsaSeparadorPathPDF = true;
  DANFE.AtribuiPathPDF(Base.string());
  EXPECT_EQ(DANFE.PegaPathPDF(), Base.string() + "/");
  TArquivosConfNFe& Arquivos = Componente.Configuracoes().Arquivos();
  Arquivos.AtribuiSepararPorMes(true);
  Arquivos.AdicionarLiteral = true;
  TNFe& NFe = Componente.Notas().AdicionaNotaNFe().NFe;
  NFe.ide.mod = 55;
  NFe.ide.dEmi = EncodeDate(2020, 3, 5);
  struct Caso {
    bool EmissaoPathNFe;
    std::string Mes;
  };
  for (const Caso& C : {Caso{true, "202003"}, Caso{false, FormatDateTime("yyyymm", Now())}}) {
    SCOPED_TRACE(C.Mes);
    Arquivos.EmissaoPathNFe = C.EmissaoPathNFe;
    EXPECT_EQ(DANFE.PegaPathPDF(), Base.string() + "/" + C.Mes + "/NFe/");
  }
  std::filesystem::remove_all(Base);
}

TEST(DANFeTextos, CodigoENomeImpressos) {
  struct Caso {
    bool Ean;
    const char* Gtin;
    const char* Esperado;
  };
  for (const Caso& C : {Caso{true, "SEM GTIN", "P1"}, Caso{true, " ", "P1"},
                        Caso{true, " 7891234567895 ", "7891234567895"},
                        Caso{false, "7891234567895", "P1"}}) {
    SCOPED_TRACE(C.Gtin);
    TVEZuNFeDANFEClass D;
    D.ImprimeCodigoEan = C.Ean;
    EXPECT_EQ(D.CodigoProdutoImpresso(C.Gtin, " P1 "), C.Esperado);
  }
  TVEZuNFeDANFEClass D;
  EXPECT_EQ(D.NomeEmitenteImpresso("RAZÃO", "FANTASIA"), "RAZÃO");
  D.ImprimeNomeFantasia = true;
  EXPECT_EQ(D.NomeEmitenteImpresso("RAZÃO", "FANTASIA"), "FANTASIA");
  EXPECT_EQ(D.NomeEmitenteImpresso("RAZÃO", ""), "RAZÃO");
}

TEST(DANFeTextos, ComercialETributavel) {
  TVEZuNFeDANFEClass D;
  D.CasasDecimais.AtribuiqCom(3);
  struct Caso {
    const char* Nome;
    std::string Texto;
    const char* Esperado;
  };
  const Caso Casos[] = {
      {"unidades", D.MontaUnidadeComercialETributavel(" UN ", " CX "), "UN\r\nCX"},
      {"unidade só comercial", D.MontaUnidadeComercialETributavel("UN", " "), "UN"},
      {"quantidades", D.MontaQuantidadeComercialETributavel(2, 0.5), "2,000\r\n0,500"},
      {"quantidade tributável zero", D.MontaQuantidadeComercialETributavel(2, 0), "2,000"},
      {"valores", D.MontaValorUnitarioComercialETributavel(TDecimal(12345, 1), TDecimal(10, 0)), "1.234,50\r\n10,00"},
      {"valor tributável zero", D.MontaValorUnitarioComercialETributavel(TDecimal(12345, 1), TDecimal()), "1.234,50"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(C.Texto, C.Esperado);
  }
}

TEST(DANFeTextos, InformacoesDoFiscoEDoContribuinte) {
  struct Caso {
    const char* Nome;
    std::string infAdFisco, infCpl;
    const char* Esperado;
  };
  for (const Caso& C : {Caso{"com ;", "FISCO;", "CPL", "FISCO;"},
                        Caso{"sem ;", "FISCO", "CPL", "FISCO; "},
                        Caso{"sem complemento", "FISCO", "", "FISCO"},
                        Caso{"vazio", "", "CPL", ""}}) {
    SCOPED_TRACE(C.Nome);
    TNFe NFe;
    NFe.infAdic.infAdFisco = C.infAdFisco;
    NFe.infAdic.infCpl = C.infCpl;
    EXPECT_EQ(TVEZuNFeDANFEClass().MontaInfAdFisco(NFe), C.Esperado);
  }
  TNFe NFe;
  TVEZuNFeDANFEClass D;
  for (auto [Campo, Texto] : {std::pair{"A", "um"}, std::pair{"B", "dois"}}) {
    NFe.infAdic.obsCont.CriaItem() = {Campo, Texto};
    NFe.infAdic.obsFisco.CriaItem() = {Campo, Texto};
  }
  NFe.infAdic.procRef.CriaItem().nProc = "123";
  TprocRefCollectionItem& Proc = NFe.infAdic.procRef.CriaItem();
  Proc.nProc = "456";
  Proc.indProc = opJusticaFederal;
  EXPECT_EQ(D.MontaObsCont(NFe), "A: um;B: dois; ");
  EXPECT_EQ(D.MontaObsFisco(NFe), "A: um;B: dois; ");
  EXPECT_EQ(D.MontaProcRef(NFe), "PROCESSO OU ATO CONCESSÓRIO Nº: 123 - ORIGEM: " +
                                     DescreveIndProc(NFe.infAdic.procRef.PegaItem(0).indProc) +
                                     ";PROCESSO OU ATO CONCESSÓRIO Nº: 456 - ORIGEM: " +
                                     DescreveIndProc(opJusticaFederal) + "; ");
  D.ImprimeInfContr = false;
  EXPECT_EQ(D.MontaObsCont(NFe), "");
}

TEST(DANFeTextos, DescricaoDoItem) {
  TNFe NFe;
  TDetCollectionItem& Det = Item(NFe);
  Det.infAdProd = " LINHA1;LINHA2 ";
  Det.prod.nItemPed = "7";
  struct Caso {
    const char* Nome;
    bool Quebra, Pedido;
    TinfAdcProd Inf;
    const char* Esperado;
  };
  const Caso Casos[] = {
      {"quebra", true, false, infDescricao, "PRODUTO\r\nLINHA1\r\nLINHA2"},
      {"traço e pedido", false, true, infDescricao,
       "PRODUTO - LINHA1 - LINHA2 - N.Pedido =   N.Item = 7"},
      {"informação à parte", false, true, infSeparadamente, "PRODUTO - N.Pedido =   N.Item = 7"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuNFeDANFEClass D;
    D.QuebraLinhaEmDetalhamentos = C.Quebra;
    D.ImprimeXPedNItemPed = C.Pedido;
    D.ExibeInforAdicProduto = C.Inf;
    EXPECT_EQ(D.MontaDescricaoItem(NFe, 0), C.Esperado);
  }
  TVEZuNFeDANFEClass D;
  D.ImprimeXPedNItemPed = true;
  D.QuebraLinhaEmDetalhamentos = false;
  EXPECT_EQ(D.MontaPedidoItem(NFe, 0), " - N.Pedido =   N.Item = 7");
  EXPECT_EQ(D.MontaDescricaoItem(NFe, 1), "");
  EXPECT_EQ(D.MontaComplementoItem(NFe, -1), "");
}

TEST(DANFeTextos, CstCsosnERotuloCnpjCpf) {
  TVEZuNFeDANFEClass D;
  EXPECT_EQ(D.MontaCstCsosn(rtSimplesNacional, cs101, ci61), "61");
  EXPECT_EQ(D.MontaCstCsosn(rtSimplesNacional, cs101, ci00), "101");
  EXPECT_EQ(D.MontaCstCsosn(rtRegimeNormal, cs101, ci00), "00");
  EXPECT_EQ(D.MontaRotuloCnpjCpf("12345678909"), " CPF: 123.456.789-09");
  EXPECT_EQ(D.MontaRotuloCnpjCpf("11222333000181"), " CNPJ: 11.222.333/0001-81");
  EXPECT_EQ(D.MontaRotuloCnpjCpf(""), "");
  EXPECT_EQ(D.FormataValorTotalItem(100, 10), "100,00");
  D.ImprimeTotalLiquido = true;
  EXPECT_EQ(D.FormataValorTotalItem(100, 10), "90,00");
  EXPECT_EQ(D.FormataTributosItem(5), "0,00");
}

TEST(DANFeTextos, Medicamentos) {
  struct Caso {
    double Versao;
    const char* Esperado;
  };
  for (const Caso& C :
       {Caso{4.0, "\r\nC.P. ANVISA 1234567890123\r\nPMC: R$12,50\r\n"},
        Caso{3.1, "\r\nLOTE: L1\r\nQTD: 2,500\r\nFAB: 01/02/2020\r\nVAL: 01/02/2022\r\nPMC: R$12,50\r\n"}}) {
    SCOPED_TRACE(C.Versao);
    TNFe NFe;
    NFe.infNFe.versao = C.Versao;
    TmedCollectionItem& M = Item(NFe).prod.med.CriaItem();
    M.cProdANVISA = "1234567890123";
    M.nLote = "L1";
    M.qLote = Valor("2.5");
    M.dFab = EncodeDate(2020, 2, 1);
    M.dVal = EncodeDate(2022, 2, 1);
    M.vPMC = Valor("12.5");
    EXPECT_EQ(TVEZuNFeDANFEClass().MontaDetalheMedicamentos(NFe, 0), C.Esperado);
  }
}

TEST(DANFeTextos, Combustivel) {
  struct Caso {
    const char* Nome;
    int cProdANP;
    const char* qBCProd;
    int nBico;
    const char* Esperado;
  };
  const Caso Casos[] = {
      {"sem código ANP", 0, "10", 1, ""},
      {"base CIDE zero", 210203001, "0", 0,
       " - CÓD. PRODUTO ANP: 210203001 - UF DE CONSUMO: SP - "},
      {"CIDE e encerrante", 210203001, "10", 2,
       " - CÓD. PRODUTO ANP: 210203001 - UF DE CONSUMO: SP - BASE DE CÁLCULO CIDE: 10,0000 - "
       "ALÍQUOTA CIDE: 0,1000 - VALOR CIDE: 1,00 - ENCERRANTE - BICO: 2 - TANQUE: 3 - "
       "NO INÍCIO: 100,500 - NO FINAL: 110,000 - "},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TNFe NFe;
    TComb& Comb = Item(NFe).prod.comb;
    Comb.cProdANP = C.cProdANP;
    Comb.UFCons = "SP";
    Comb.CIDE = {Valor(C.qBCProd), Valor("0.1"), Valor("1")};
    Comb.encerrante = {C.nBico, 0, 3, Valor("100.5"), Valor("110")};
    TVEZuNFeDANFEClass D;
    D.QuebraLinhaEmDetalhamentos = false;
    EXPECT_EQ(D.MontaDetalheCombustivel(NFe, 0), C.Esperado);
  }
}

TEST(DANFeTextos, TributosDoItem) {
  struct Caso {
    const char* Nome;
    TdfPercentualTributos Base;
    const char* Esperado;
  };
  for (const Caso& C : {Caso{"produtos", ptValorProdutos, " - Val Aprox Tributos: 20,00 (10,00%)"},
                        Caso{"personalizado", ptPersonalizado, " - Val Aprox Tributos: 20,00 (10,00%)"},
                        Caso{"nota", ptValorNF, " - Val Aprox Tributos: 20,00 (8,00%)"}}) {
    SCOPED_TRACE(C.Nome);
    TNFe NFe;
    TDetCollectionItem& Det = Item(NFe);
    Det.prod.vProd = Currency(200);
    Det.prod.vFrete = Currency(20);
    Det.prod.vDesc = Currency(50);
    Det.imposto.IPI.vIPI = Currency(10);
    Det.imposto.ICMS.vICMSST = Currency(20);
    Det.imposto.vTotTrib = Currency(20);
    TVEZuNFeDANFEClass D;
    D.QuebraLinhaEmDetalhamentos = false;
    D.AtribuiTributosPercentual(C.Base);
    EXPECT_EQ(D.MontaTributosItem(NFe, 0), "");
    D.ExibeTotalTributosItem = true;
    EXPECT_EQ(D.MontaTributosItem(NFe, 0), C.Esperado);
  }
  TVEZuNFeDANFEClass D;
  D.AtribuiTributosPercentualPersonalizado(7);
  EXPECT_EQ(D.TributosPercentualPersonalizado(), 0);
  D.AtribuiTributosPercentual(ptPersonalizado);
  D.AtribuiTributosPercentualPersonalizado(7);
  EXPECT_EQ(D.CalculaPercentualTributos(20, 200, 250), 7);
  D.AtribuiTributosPercentual(ptValorNF);
  EXPECT_EQ(D.TributosPercentualPersonalizado(), 0);
  EXPECT_EQ(D.CalculaPercentualTributos(20, 200, 250), 8);
  EXPECT_EQ(D.CalculaPercentualTributos(20, 200, 0), 0);
  // The discount itself, or its percentage of qCom x vUnCom exact and rounded once to two places.
  const auto C = [](const char* Texto) { return Currency::DeTexto(Texto); };
  const auto Desconto = [&](const char* vDesc, const char* vUnCom, const char* qCom) {
    return D.CalculaDescontoItem(C(vDesc), TDecimal::DeTexto(vUnCom), C(qCom)).ComEscala(2).ParaTexto();
  };
  EXPECT_EQ(Desconto("5", "10", "2"), "5.00");
  D.ImprimeDescPorPercentual = true;
  const struct {
    const char *vDesc, *vUnCom, *qCom, *Percentual;
  } Casos[] = {
      {"5", "10", "2", "25.00"},
      {"5", "0", "2", "0.00"},
      // 1,45 of 10 x 100,00 is 0,145 %, up to 0,15 (as a double 0,14499..., printed 0,14).
      {"1.45", "100.00", "10", "0.15"},
      // 0,01 of 3 x 0,3333333333 (0,9999999999) is 1,0000000001 %: 1,00.
      {"0.01", "0.3333333333", "3", "1.00"},
      // 0,05 of 1,5 x 2,00 is 1,6666... %: 1,67.
      {"0.05", "2.00", "1.5", "1.67"},
      // 1.000 x 9.876.543.210,98765432 (past the range at its 12 decimals, kept to 5) and
      // 987.654.321.098,77 of it: 10,0000000000000462... %, 10,00.
      {"987654321098.77", "9876543210.98765432", "1000", "10.00"},
      // 33.333.333,33 of 1 x 66.666.666,666666 is 49,9999999... %: 50,00.
      {"33333333.33", "66666666.666666", "1", "50.00"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.vDesc) + " " + Caso.vUnCom + " " + Caso.qCom);
    EXPECT_EQ(Desconto(Caso.vDesc, Caso.vUnCom, Caso.qCom), Caso.Percentual);
  }
  D.ImprimeDescAcrescItem = idaiComValor;
  EXPECT_FALSE(D.MostraDescAcrescItem(0));
  EXPECT_TRUE(D.MostraDescAcrescItem(1));
}

TEST(DANFeTextos, VeiculoPadrao) {
  TNFe NFe;
  TveicProd& V = Item(NFe).prod.veicProd;
  EXPECT_EQ(TVEZuNFeDANFEClass().MontaDetalheVeiculo(NFe, 0), "");
  V.chassi = "9BWZZZ377VT004251";
  V.xCor = "PRATA";
  V.nSerie = "S1";
  V.tpComb = "02";
  V.nMotor = "M1";
  V.anoMod = 2021;
  V.anoFab = 2020;
  TVEZuNFeDANFEClass D;
  D.QuebraLinhaEmDetalhamentos = false;
  EXPECT_EQ(D.MontaDetalheVeiculo(NFe, 0),
            " - CHASSI: 9BWZZZ377VT004251 - NOME DA COR: PRATA - NÚMERO DE SÉRIE: S1 - "
            "COMBUSTÍVEL: " + DescreveCombustivelVeiculo("02") +
                " - NÚMERO DO MOTOR: M1 - ANO DO MODELO: 2021 - ANO DE FABRICAÇÃO: 2020 - ");
}

TEST(DANFeTextos, DocumentosReferenciados) {
  const std::string NFe1 = "35200311222333000181550010000000011000000010";
  const std::string NFe2 = "35200311222333000181550010000000021000000020";
  const std::string NFCe = "35200311222333000181650010000000031000000030";
  const std::string CTe = "35200311222333000181570010000000041000000040";
  TNFe NFe;
  for (const std::string& Chave : {NFe1, NFe2, NFCe}) NFe.ide.NFref.CriaItem().refNFe = Chave;
  NFe.ide.NFref.CriaItem().refCTe = CTe;
  TVEZuNFeDANFEClass D;
  D.QuebraLinhaEmDetalhamentos = false;
  const auto E = [](const std::string& Chave) { return "(" + FormataChaveAcessoEspacada(Chave) + ")"; };
  EXPECT_EQ(D.MontaDocumentosReferenciados(NFe),
            "NFe Ref.:" + E(NFe1) + ", " + E(NFe2) + ", NFCe Ref.:" + E(NFCe) + ", CTe Ref.:" +
                E(CTe) + " - ");
  D.ExibeDadosDocReferenciados = false;
  EXPECT_EQ(D.MontaDocumentosReferenciados(NFe), "");
}

TEST(DANFeTextos, InformacoesComplementares) {
  TNFe NFe;
  NFe.infAdic.infCpl = "PRIMEIRA;SEGUNDA";
  TpagCollectionItem& Pag = NFe.pag.CriaItem();
  Pag.tPag = fpDinheiro;
  Pag.vPag = Currency(10);
  NFe.procNFe.cStat = 100;
  NFe.procNFe.nProt = "135200000000001";
  NFe.procNFe.dhRecbto = EncodeDate(2020, 3, 5) + EncodeTime(10, 20, 30, 0);
  TVEZuNFeDANFEClass D;
  EXPECT_EQ(D.MontaProtocoloAutorizacao(NFe), "");
  EXPECT_EQ(D.MontaPagamentos(NFe), "");
  EXPECT_EQ(D.MontaInformacoesComplementares(NFe), "PRIMEIRA\r\nSEGUNDA");
  D.ExibeCampoDePagamento = eipQuadro;
  EXPECT_EQ(D.MontaPagamentos(NFe), "");
  D.ExibeCampoDePagamento = eipAdicionais;
  const std::string Pagamento = "Pagamento(s): (" + DescreveFormaPagamento(fpDinheiro, "") + " R$10,00)";
  EXPECT_EQ(D.MontaPagamentos(NFe), Pagamento + "\r\n");
  NFe.ide.tpEmis = teFSDA;
  NFe.dest.ISUF = "123";
  EXPECT_EQ(D.MontaInformacoesComplementares(NFe),
            "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135200000000001 05/03/2020 10:20:30\r\n"
            "INSCRIÇÃO SUFRAMA: 123\r\n" + Pagamento +
                "\r\nPRIMEIRA\r\nSEGUNDA"
                "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS\r\n");
  NFe.ide.tpEmis = teDPEC;
  NFe.ide.xJust = "QUEDA";
  EXPECT_EQ(D.MontaTextoContingencia(NFe),
            "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO "
            "BRASIL;DATA/HORA INÍCIO:  ;MOTIVO CONTINGÊNCIA: QUEDA;");
}
