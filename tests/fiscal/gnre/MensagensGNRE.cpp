/*
 * Builds answers as string literals, with the few values a test varies joined into otherwise fixed
 * XML. The configuration and reception answers are complete documents of their own, while the two
 * result answers share an opening and a status element and differ in what fills the resultado
 * element: escaped positional text or guide markup. GuiaResultadoXml uses the ns1: prefix without
 * declaring it, so its output has to go inside RespostaResultadoXml, whose root binds the prefix.
 * Apart from the positional lines, strings go in as given, so a caller passes text that is already
 * valid XML.
 */
#include "tests/fiscal/gnre/MensagensGNRE.h"

#include "tests/fiscal/gnre/LinhasGNRE.h"

// Uf changes just the uf element; the revenues stay the same for every state. The reader tests
// rely on the gaps of the second revenue: it has no courier attribute and no exigeParcela, and it
// lists a period although exigePeriodoApuracao is N. In the first revenue, the second additional
// field has no tamanho and no casasDecimais. Tests also cut variants out of this text by exact
// match, for example on c02_receita">S, so a change of spacing or flag here can break them.
std::string RespostaConfigUf(const std::string& Uf) {
  return "<ns1:TConfigUf xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>2</ns1:ambiente>"
         "<ns1:uf>" +
         Uf +
         "</ns1:uf><ns1:situacaoConsulta><ns1:codigo>450</ns1:codigo>"
         "<ns1:descricao>Consulta da configuração da UF realizada com sucesso.</ns1:descricao>"
         "</ns1:situacaoConsulta>"
         "<ns1:exigeUfFavorecida campo=\"c01_UfFavorecida\">S</ns1:exigeUfFavorecida>"
         "<ns1:exigeReceita campo=\"c02_receita\">S</ns1:exigeReceita><ns1:receitas>"
         "<ns1:receita codigo=\"100099\" descricao=\"ICMS Substituição Tributária por Operação\" "
         "courier=\"N\">"
         "<ns1:exigeDetalhamentoReceita campo=\"c25_detalhamentoReceita\">S"
         "</ns1:exigeDetalhamentoReceita><ns1:detalhamentosReceita><ns1:detalhamentoReceita>"
         "<ns1:codigo>000055</ns1:codigo><ns1:descricao>Operação interestadual</ns1:descricao>"
         "</ns1:detalhamentoReceita><ns1:detalhamentoReceita><ns1:codigo>000056</ns1:codigo>"
         "<ns1:descricao>Operação interna</ns1:descricao></ns1:detalhamentoReceita>"
         "</ns1:detalhamentosReceita>"
         "<ns1:exigeProduto campo=\"c26_produto\">S</ns1:exigeProduto><ns1:produtos>"
         "<ns1:produto><ns1:codigo>20</ns1:codigo><ns1:descricao>Peças</ns1:descricao>"
         "</ns1:produto></ns1:produtos>"
         "<ns1:exigePeriodoReferencia campo=\"c05_referencia\">S</ns1:exigePeriodoReferencia>"
         "<ns1:exigePeriodoApuracao campo=\"periodo\">S</ns1:exigePeriodoApuracao>"
         "<ns1:periodosApuracao><ns1:periodoApuracao><ns1:codigo>0</ns1:codigo>"
         "<ns1:descricao>Mensal</ns1:descricao></ns1:periodoApuracao></ns1:periodosApuracao>"
         "<ns1:exigeParcela campo=\"parcela\">N</ns1:exigeParcela>"
         "<ns1:valorExigido>P</ns1:valorExigido>"
         "<ns1:exigeDocumentoOrigem campo=\"c04_docOrigem\">S</ns1:exigeDocumentoOrigem>"
         "<ns1:tiposDocumentosOrigem campo=\"c28_tipoDocOrigem\"><ns1:tipoDocumentoOrigem>"
         "<ns1:codigo>10</ns1:codigo><ns1:descricao>Nota Fiscal</ns1:descricao>"
         "</ns1:tipoDocumentoOrigem></ns1:tiposDocumentosOrigem>"
         "<ns1:exigeContribuinteDestinatario>N</ns1:exigeContribuinteDestinatario>"
         "<ns1:exigeCamposAdicionais campo=\"c39_camposExtras\">S</ns1:exigeCamposAdicionais>"
         "<ns1:camposAdicionais><ns1:campoAdicional campo=\"campoExtra\">"
         "<ns1:obrigatorio>S</ns1:obrigatorio><ns1:codigo campo=\"codigo\">17</ns1:codigo>"
         "<ns1:tipo campo=\"tipo\">T</ns1:tipo><ns1:tamanho>44</ns1:tamanho>"
         "<ns1:casasDecimais>0</ns1:casasDecimais><ns1:titulo>Chave de acesso</ns1:titulo>"
         "</ns1:campoAdicional><ns1:campoAdicional campo=\"campoExtra\">"
         "<ns1:obrigatorio>N</ns1:obrigatorio><ns1:codigo campo=\"codigo\">18</ns1:codigo>"
         "<ns1:tipo campo=\"tipo\">N</ns1:tipo><ns1:titulo>Pedido</ns1:titulo>"
         "</ns1:campoAdicional></ns1:camposAdicionais></ns1:receita>"
         "<ns1:receita codigo=\"100056\" descricao=\"ICMS Importação\">"
         "<ns1:exigeDetalhamentoReceita campo=\"c25_detalhamentoReceita\">N"
         "</ns1:exigeDetalhamentoReceita>"
         "<ns1:exigeProduto campo=\"c26_produto\">N</ns1:exigeProduto>"
         "<ns1:exigePeriodoReferencia campo=\"c05_referencia\">S</ns1:exigePeriodoReferencia>"
         "<ns1:exigePeriodoApuracao campo=\"periodo\">N</ns1:exigePeriodoApuracao>"
         "<ns1:periodosApuracao><ns1:periodoApuracao><ns1:codigo>1</ns1:codigo>"
         "<ns1:descricao>1a Quinzena</ns1:descricao></ns1:periodoApuracao></ns1:periodosApuracao>"
         "<ns1:valorExigido>T</ns1:valorExigido>"
         "<ns1:exigeDocumentoOrigem campo=\"c04_docOrigem\">N</ns1:exigeDocumentoOrigem>"
         "<ns1:exigeContribuinteDestinatario>S</ns1:exigeContribuinteDestinatario>"
         "<ns1:exigeCamposAdicionais campo=\"c39_camposExtras\">N</ns1:exigeCamposAdicionais>"
         "</ns1:receita></ns1:receitas>"
         "<ns1:exigeDataVencimento campo=\"c14_dataVencimento\">S</ns1:exigeDataVencimento>"
         "<ns1:exigeDataPagamento campo=\"c33_dataPagamento\">N</ns1:exigeDataPagamento>"
         "</ns1:TConfigUf>";
}

// Codigo goes into the codigo element alone; the description keeps announcing success even when a
// test passes a rejection code. The recibo group is written in all cases, so an empty Recibo gives
// an empty numero element and not an answer without a receipt.
std::string RespostaRecepcao(int Codigo, const std::string& Recibo) {
  return "<ns1:TRetLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>2"
         "</ns1:ambiente><ns1:situacaoRecepcao><ns1:codigo>" +
         std::to_string(Codigo) +
         "</ns1:codigo><ns1:descricao>Lote recebido com sucesso</ns1:descricao>"
         "</ns1:situacaoRecepcao><ns1:recibo><ns1:numero>" +
         Recibo +
         "</ns1:numero>"
         "<ns1:dataHoraRecibo>2024-06-03 10:15:42</ns1:dataHoraRecibo>"
         "<ns1:tempoEstimadoProc>500</ns1:tempoEstimadoProc></ns1:recibo></ns1:TRetLote_GNRE>";
}

namespace {

// The code appears twice, so a test can check number and text separately: 402 gives codigo 402 and
// descricao "Situação 402".
std::string Situacao(int Codigo) {
  return "<ns1:situacaoProcess><ns1:codigo>" + std::to_string(Codigo) +
         "</ns1:codigo><ns1:descricao>Situação " + std::to_string(Codigo) +
         "</ns1:descricao></ns1:situacaoProcess>";
}

// Leaves the root element open, so whoever starts with it must append the closing TResultLote_GNRE
// tag. As it is a plain pointer, the next operand of + has to be a std::string, which Situacao
// supplies; two literals could not be added.
const char* const InicioResultado =
    "<ns1:TResultLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>2"
    "</ns1:ambiente><ns1:numeroRecibo>1234567890</ns1:numeroRecibo>";

}  // namespace

std::string RespostaResultadoTexto(int Codigo, const std::string& Linhas) {
  // Empty Linhas drops the resultado element altogether, which differs from an empty element.
  // Lines are escaped because the issuer name in LinhaGuia holds an ampersand, which would
  // otherwise make the XML malformed.
  return InicioResultado + Situacao(Codigo) +
         (Linhas.empty() ? "" : "<ns1:resultado>" + EscapaLinhas(Linhas) + "</ns1:resultado>") +
         "</ns1:TResultLote_GNRE>";
}

std::string RespostaResultadoXml(int Codigo, const std::string& Guias) {
  // Guias goes in unescaped, since its tags must remain elements. With empty Guias the resultado
  // element is still there, unlike in the text variant.
  return InicioResultado + Situacao(Codigo) + "<ns1:resultado>" + Guias +
         "</ns1:resultado></ns1:TResultLote_GNRE>";
}

std::string GuiaResultadoXml(const std::string& NossoNumero, const std::string& LinhaDigitavel) {
  // The ampersand of the company name is escaped by hand here, because the guide is later inserted
  // as it stands. The guide has one amount, 150.00, equal to its total, and carries no recipient,
  // identificadorGuia or codigoBarras, so a reader has to cope without them.
  return "<ns1:guia versao=\"2.00\"><ns1:situacaoGuia>0</ns1:situacaoGuia>"
         "<ns1:ufFavorecida>PE</ns1:ufFavorecida><ns1:tipoGnre>0</ns1:tipoGnre>"
         "<ns1:contribuinteEmitente><ns1:identificacao><ns1:CNPJ>12345678000195</ns1:CNPJ>"
         "</ns1:identificacao><ns1:razaoSocial>JOÃO &amp; FILHOS LTDA</ns1:razaoSocial>"
         "</ns1:contribuinteEmitente><ns1:itensGNRE><ns1:item><ns1:receita>100099</ns1:receita>"
         "<ns1:dataVencimento>2024-06-10</ns1:dataVencimento>"
         "<ns1:valor tipo=\"11\">150.00</ns1:valor></ns1:item></ns1:itensGNRE>"
         "<ns1:valorGNRE>150.00</ns1:valorGNRE><ns1:nossoNumero>" +
         NossoNumero + "</ns1:nossoNumero><ns1:linhaDigitavel>" + LinhaDigitavel +
         "</ns1:linhaDigitavel></ns1:guia>";
}
