#pragma once
// The text of a small NF-e, as an outside file brings it, with hostile parts
// put in: what stands before the root (a document type), the text of some
// fields, an attribute and the items or observations repeated.
#include <string>

struct TNotaHostil {
  std::string Prologo;  // between the XML declaration and <NFe
  std::string natOp = "VENDA DE MERCADORIA";
  std::string xProd = "PARAFUSO SEXTAVADO";
  std::string infCpl = "PEDIDO 1";
  std::string xCampo = "Pedido";  // the attribute of each obsCont
  int Itens = 1;
  int Observacoes = 1;

  std::string Texto() const {
    std::string R = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Prologo +
                    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
                    "Id=\"NFe35240612345678000195550010000001031000001033\"><ide><cUF>35</cUF>"
                    "<cNF>00000103</cNF><natOp>" +
                    natOp +
                    "</natOp><mod>55</mod><serie>1</serie><nNF>103</nNF>"
                    "<dhEmi>2024-06-03T10:15:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
                    "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV>"
                    "<tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>1</indPres>"
                    "<procEmi>0</procEmi><verProc>1.0</verProc></ide><emit>"
                    "<CNPJ>12345678000195</CNPJ><xNome>Ferragens Paulista Ltda</xNome><enderEmit>"
                    "<xLgr>Rua das Flores</xLgr><nro>100</nro><xBairro>Centro</xBairro>"
                    "<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01001000</CEP>"
                    "<cPais>1058</cPais><xPais>BRASIL</xPais></enderEmit><IE>111222333444</IE>"
                    "<CRT>3</CRT></emit><dest><CNPJ>11222333000181</CNPJ><xNome>Cliente</xNome>"
                    "<indIEDest>9</indIEDest></dest>";
    R.reserve(R.size() + xProd.size() + infCpl.size() + natOp.size() + Itens * 600 +
              Observacoes * (xCampo.size() + 60) + 2000);
    for (int I = 1; I <= Itens; ++I)
      R.append("<det nItem=\"")
          .append(std::to_string(I))
          .append("\"><prod><cProd>P-1</cProd><cEAN>SEM GTIN</cEAN><xProd>")
          .append(xProd)
          .append(
              "</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
              "<qCom>10.0000</qCom><vUnCom>1.5000000000</vUnCom><vProd>15.00</vProd>"
              "<cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>10.0000</qTrib>"
              "<vUnTrib>1.5000000000</vUnTrib><indTot>1</indTot></prod><imposto><ICMS>"
              "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC>"
              "<pICMS>18.0000</pICMS><vICMS>2.70</vICMS></ICMS00></ICMS></imposto></det>");
    R.append(
         "<total><ICMSTot><vBC>15.00</vBC><vICMS>2.70</vICMS><vProd>15.00</vProd>"
         "<vNF>15.00</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
         "<pag><detPag><tPag>01</tPag><vPag>15.00</vPag></detPag></pag><infAdic><infCpl>")
        .append(infCpl)
        .append("</infCpl>");
    for (int I = 1; I <= Observacoes; ++I)
      R.append("<obsCont xCampo=\"")
          .append(xCampo)
          .append("\"><xTexto>")
          .append(std::to_string(I))
          .append("</xTexto></obsCont>");
    R.append("</infAdic></infNFe></NFe>");
    return R;
  }
};
