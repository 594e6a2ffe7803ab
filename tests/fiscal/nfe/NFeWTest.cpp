#include "fiscal/nfe/NFeW.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/NFe.h"

namespace {

// A sale of goods from São Paulo to a company in Rio de Janeiro, layout 4.00.
void PreencheNota(TNFe& Nota) {
  Nota.infNFe.versao = 4.00;
  TIde& Ide = Nota.ide;
  Ide.cUF = 35;
  Ide.cNF = 12345678;
  Ide.natOp = "VENDA DE MERCADORIA";
  Ide.mod = 55;
  Ide.serie = 1;
  Ide.nNF = 1234;
  Ide.dEmi = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
  Ide.tpNF = nfSaida;
  Ide.idDest = ddInterestadual;
  Ide.cMunFG = 3550308;
  Ide.tpImp = tiRetrato;
  Ide.tpEmis = teNormal;
  Ide.tpAmb = taProducao;
  Ide.finNFe = fnNormal;
  Ide.indFinal = cfNormal;
  Ide.indPres = ppPresencial;
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = "1.0";
  TEmit& Emit = Nota.emit;
  Emit.CNPJCPF = "11.222.333/0001-81";
  Emit.xNome = "EMPRESA EMITENTE LTDA";
  Emit.xFant = "EMITENTE";
  Emit.enderEmit.xLgr = "RUA DAS FLORES";
  Emit.enderEmit.nro = "100";
  Emit.enderEmit.xBairro = "CENTRO";
  Emit.enderEmit.cMun = 3550308;
  Emit.enderEmit.xMun = "SAO PAULO";
  Emit.enderEmit.UF = "SP";
  Emit.enderEmit.CEP = 1001000;
  Emit.enderEmit.fone = "(11) 3333-4444";
  Emit.IE = "111.111.111.111";
  Emit.CRT = rtRegimeNormal;
  TDest& Dest = Nota.dest;
  Dest.CNPJCPF = "11444777000161";
  Dest.xNome = "CLIENTE & CIA LTDA";
  Dest.enderDest.xLgr = "AVENIDA ATLANTICA";
  Dest.enderDest.nro = "S/N";
  Dest.enderDest.xBairro = "COPACABANA";
  Dest.enderDest.cMun = 3304557;
  Dest.enderDest.xMun = "RIO DE JANEIRO";
  Dest.enderDest.UF = "RJ";
  Dest.enderDest.CEP = 22010000;
  Dest.indIEDest = ieContribuinte;
  Dest.IE = "12.345.678";
}

// The state rules give São Paulo and Rio de Janeiro "-03:00".
struct FusoDosEstados {
  FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzPCN); }
  ~FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzSistema); }
};

std::string Escreve(TNFe& Nota, std::vector<std::string>* Alertas = nullptr) {
  TNFeW Escritor(Nota);
  Escritor.GeraXml();
  if (Alertas) *Alertas = Escritor.Gerador.ListaDeAlertas;
  return Escritor.Gerador.ArquivoFormatoXML;
}

std::string Grupo(const std::string& Xml, const std::string& Tag) {
  const size_t Inicio = Xml.find("<" + Tag + ">");
  const std::string Fim = "</" + Tag + ">";
  const size_t Final = Xml.find(Fim, Inicio);
  if (Inicio == std::string::npos || Final == std::string::npos) return {};
  return Xml.substr(Inicio, Final + Fim.size() - Inicio);
}

}  // namespace

TEST(NFeW, VendaEntreEmpresasGrupoAGrupo) {
  FusoDosEstados Fuso;
  TNFe Nota;
  PreencheNota(Nota);
  TNFeW Escritor(Nota);
  EXPECT_TRUE(Escritor.GeraXml()) << ::testing::PrintToString(Escritor.Gerador.ListaDeAlertas);
  const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(Escritor.ChaveAcesso(), "35240311222333000181550010000012341123456781");
  EXPECT_EQ(Nota.infNFe.Id, "NFe35240311222333000181550010000012341123456781");
  EXPECT_EQ(Nota.ide.cDV, 1);
  EXPECT_TRUE(Xml.starts_with(
      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
      "Id=\"NFe35240311222333000181550010000012341123456781\"><ide>"));
  EXPECT_TRUE(Xml.ends_with("</dest></infNFe></NFe>"));
  EXPECT_EQ(Grupo(Xml, "ide"),
            "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
            "<serie>1</serie><nNF>1234</nNF><dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpNF>1</tpNF>"
            "<idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis>"
            "<cDV>1</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
            "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide>");
  EXPECT_EQ(Grupo(Xml, "emit"),
            "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA EMITENTE LTDA</xNome>"
            "<xFant>EMITENTE</xFant><enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro>"
            "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
            "<CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais><fone>1133334444</fone>"
            "</enderEmit><IE>111111111111</IE><CRT>3</CRT></emit>");
  EXPECT_EQ(Grupo(Xml, "dest"),
            "<dest><CNPJ>11444777000161</CNPJ><xNome>CLIENTE &amp; CIA LTDA</xNome>"
            "<enderDest><xLgr>AVENIDA ATLANTICA</xLgr><nro>S/N</nro><xBairro>COPACABANA</xBairro>"
            "<cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><CEP>22010000</CEP>"
            "<cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><indIEDest>1</indIEDest>"
            "<IE>12345678</IE></dest>");
}

TEST(NFeW, IdentificacaoPorVersaoDoLeiaute) {
  FusoDosEstados Fuso;
  const struct {
    double Versao;
    const char* Ide;
  } Casos[] = {
      {0,  // written as 2.00: dates without offset, references before tpImp
       "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp>"
       "<indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>1234</nNF><dEmi>2024-03-15</dEmi>"
       "<dSaiEnt>2024-03-16</dSaiEnt><hSaiEnt>08:00:00</hSaiEnt><tpNF>1</tpNF>"
       "<cMunFG>3550308</cMunFG><NFref><refCTe>35240311222333000181570010000000011000000016"
       "</refCTe></NFref><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>1</tpAmb>"
       "<finNFe>1</finNFe><procEmi>0</procEmi><verProc>1.0</verProc></ide>"},
      {3.10,
       "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp>"
       "<indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>1234</nNF>"
       "<dhEmi>2024-03-15T10:30:00-03:00</dhEmi><dhSaiEnt>2024-03-16T08:00:00-03:00</dhSaiEnt>"
       "<tpNF>1</tpNF><idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp>"
       "<tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
       "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc><NFref><refCTe>"
       "35240311222333000181570010000000011000000016</refCTe></NFref></ide>"},
      {4.00,  // indIntermed written once it has a code
       "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
       "<serie>1</serie><nNF>1234</nNF><dhEmi>2024-03-15T10:30:00-03:00</dhEmi>"
       "<dhSaiEnt>2024-03-16T08:00:00-03:00</dhSaiEnt><tpNF>1</tpNF><idDest>2</idDest>"
       "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>1</tpAmb>"
       "<finNFe>1</finNFe><indFinal>0</indFinal><indPres>1</indPres><indIntermed>0</indIntermed>"
       "<procEmi>0</procEmi><verProc>1.0</verProc><NFref><refCTe>"
       "35240311222333000181570010000000011000000016</refCTe></NFref></ide>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TNFe Nota;
    PreencheNota(Nota);
    Nota.infNFe.versao = C.Versao;
    Nota.ide.hSaiEnt = EncodeTime(8, 0, 0, 0);
    Nota.ide.dSaiEnt = EncodeDate(2024, 3, 16) + Nota.ide.hSaiEnt;
    if (C.Versao >= 4) Nota.ide.indIntermed = iiOperacaoSemIntermediador;
    Nota.ide.NFref.CriaItem().refCTe = "3524 0311 2223 3300 0181 5700 1000 0000 0110 0000 0016";
    EXPECT_EQ(Grupo(Escreve(Nota), "ide"), C.Ide);
  }
}
