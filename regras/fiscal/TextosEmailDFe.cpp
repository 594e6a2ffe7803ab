/*
 * Composes the subjects and bodies of the fiscal e-mails as plain strings; nothing is sent or
 * stored here. The document bodies start with what is attached, add the key and where to consult
 * it, and end with the company's closing lines. The archive texts are driven by TArquivosEmail and
 * by ArquivoCliente, which chooses between the customer's wording and the accountant's. Line
 * endings differ by family: mostly CR in the document bodies, CR LF in the plain archive body and
 * br tags in the HTML one.
 */
#include "regras/fiscal/TextosEmailDFe.h"

#include "regras/fiscal/ChaveDFe.h"

namespace {

constexpr const char* CR = "\r";
constexpr const char* CRLF = "\r\n";

// The plural depends on both kinds of archive going together: XML and DANFE give "arquivos", one
// of them alone gives "arquivo".
std::string Plural(const TArquivosEmail& A) { return A.ComXML && A.ComDanfe ? "s" : ""; }

// Ends with an empty line, so whatever the caller appends next starts its own paragraph.
std::string ConsultaAutenticidade(std::string_view ChaveNFe, const TAssinaturaEmailDFe& Assinatura) {
  return "Chave da NF-e: " + FormataChaveDFe(ChaveNFe, " ") + CR + CR +
         "A consulta de autenticidade pode ser realizada no Portal Nacional da NF-e: " +
         Assinatura.EnderecoPortalNFe + " ou no site da Sefaz Autorizadora." + CR + CR;
}

// Works on a copy, one character for one, so the length stays the same: "A;B" becomes "A", CR,
// "B". In UTF-8 a ';' byte is never part of an accented letter, so the byte-by-byte scan cannot
// split one.
std::string TrocaPontoEVirgulaPorCR(std::string_view Texto) {
  std::string R(Texto);
  for (char& C : R)
    if (C == ';') C = '\r';
  return R;
}

// The company's closing lines and, when ComCredito, the credit line.
std::string FechoEmail(const TAssinaturaEmailDFe& Assinatura, bool ComCredito) {
  // The first literal has to be a std::string, because two const char* cannot be added. An empty
  // Site drops its whole line, while the empty line after the contact data stays in either case.
  std::string Fecho = std::string("Atenciosamente,") + CR + CR + Assinatura.Nome + CR + "Fone: " + Assinatura.Telefone + CR;
  if (!Assinatura.Site.empty()) Fecho += Assinatura.Site + CR;
  Fecho += CR;
  if (ComCredito) Fecho += Assinatura.CreditoSistema;
  return Fecho;
}

}  // namespace

std::string CorpoEmailDanfe(std::string_view NumeroNota, std::string_view ChaveNFe,
                            const TCancelamentoEmailDanfe* Cancelamento, const TAssinaturaEmailDFe& Assinatura,
                            bool ComCredito) {
  std::string Corpo = "Segue em anexo arquivo XML e cópia do Danfe referente a NF-e " + std::string(NumeroNota) + "." +
                      CR + CR + ConsultaAutenticidade(ChaveNFe, Assinatura);
  // A null Cancelamento means the note is not cancelled, and the paragraph is left out.
  if (Cancelamento)
    Corpo += "Esta NF-e foi Cancelada.\rData de Cancelamento: " + FormatDateTime("dd/mm/yyyy", Cancelamento->Data) +
             CR + "Movito Cancelamento: " + Cancelamento->Motivo + CR + CR;
  return Corpo + FechoEmail(Assinatura, ComCredito);
}

std::string CorpoEmailDamdfe(std::string_view Numero, std::string_view ChaveMDFe, std::string_view EnderecoPortalMDFe,
                             std::string_view Status, TDateTime DataEvento, const TAssinaturaEmailDFe& Assinatura,
                             bool ComCredito) {
  std::string Corpo = "Segue em anexo arquivo XML e cópia do DAMDFe  " + std::string(Numero) + "." + CR + CR +
                      "Chave da MDF-e: " + FormataChaveDFe(ChaveMDFe, " ") + CR + CR +
                      "A consulta de autenticidade por ser realizada no Portal do MDF-e: " +
                      std::string(EnderecoPortalMDFe) +
                      " ou no Portal do Manifesto Eletrônico de Documentos Fiscais - SVRS." + CR + CR;
  // DataEvento is read only for "C" and "E"; with any other status the body goes from the
  // consultation text straight to the closing.
  if (Status == "C")
    Corpo += "Este MDF-e foi Cancelado.\rData do Cancelamento: " + FormatDateTime("dd/mm/yyyy", DataEvento) + CR + CR;
  else if (Status == "E")
    Corpo += "Este MDF-e foi Encerrado.\rData do Encerramento: " + FormatDateTime("dd/mm/yyyy", DataEvento) + CR + CR;
  return Corpo + FechoEmail(Assinatura, ComCredito);
}

std::string CorpoEmailCCe(std::string_view CodigoNota, std::string_view TextoCorrecao, std::string_view ChaveNFe,
                          const TAssinaturaEmailDFe& Assinatura) {
  // The closing is written out here instead of coming from FechoEmail: the site line and the
  // system's credit are unconditional and the spacing before the credit is wider. A change to
  // FechoEmail therefore does not reach this e-mail.
  return "Segue em anexo arquivo XML da Carta de Correção Eletrônica (CC-e) referente a NF-e " +
         std::string(CodigoNota) + "." + CR + CR + "Seguem Correções:" + CR + CR + TrocaPontoEVirgulaPorCR(TextoCorrecao) +
         CR + ConsultaAutenticidade(ChaveNFe, Assinatura) + "Atenciosamente," + CR + CR + Assinatura.Nome + CR +
         "Fone: " + Assinatura.Telefone + CR + Assinatura.Site + CR + CR + CR + CR + CRLF + Assinatura.CreditoSistema;
}

std::string NomeFilaInutilizacao(std::string_view Serie, int NotaInicial, int NotaFinal) {
  return "Inutilização de NF-e - Série " + std::string(Serie) + " - Notas " + std::to_string(NotaInicial) + " a " +
         std::to_string(NotaFinal);
}

std::string AssuntoArquivosEmail(const TArquivosEmail& A, bool ArquivoCliente) {
  if (ArquivoCliente)
    return "Arquivo" + Plural(A) + " contendo NF-e´s emitidas de nossa parte para: " + A.NomeCliente + " - " +
           A.Periodo;
  // The accountant's subject is the direct e-mail's, asked for with false so that the month is
  // appended. The customer's subject above uses Periodo instead of MesReferencia.
  return AssuntoArquivosEmailDireto(A, false);
}

std::string CorpoArquivosEmail(const TArquivosEmail& A, bool ArquivoCliente) {
  std::string Corpo;
  if (ArquivoCliente) {
    // The joining "e " appears only when both kinds go: both give "XML´s e DANFE´s emitidas", the
    // XML alone gives "XML´s emitidas".
    Corpo = "Segue em anexo arquivo" + Plural(A) + " de NF-e´s contendo " + (A.ComXML ? "XML´s " : "") +
            (A.ComXML && A.ComDanfe ? "e " : "") + (A.ComDanfe ? "DANFE´s " : "") + "emitidas de nossa parte:" +
            CRLF + CRLF + "Emissor:" + CRLF + ". Empresa: " + A.NomeEmpresa + CRLF + ". CNPJ: " + A.CnpjEmpresa +
            CRLF + CRLF + "Para:" + CRLF + ". Empresa: " + A.NomeCliente + CRLF + ". Periodo: " + A.Periodo + CRLF;
  } else {
    Corpo = "Segue em anexo arquivo" + Plural(A) + " das " + "Notas Fiscais Eletrônicas" +
            " emitidas pelo seu cliente abaixo: " + ". Empresa: " + A.NomeEmpresa + CRLF + ". CNPJ...: " +
            A.CnpjEmpresa + CRLF + ". Periodo: " + A.MesReferencia + CRLF;
  }
  // Both branches end in CR LF, so these two more leave two empty lines before the credit.
  return Corpo + CRLF + CRLF + A.Credito;
}

std::string AssuntoArquivosEmailDireto(const TArquivosEmail& A, bool ArquivoCliente) {
  std::string Assunto =
      "Arquivo" + Plural(A) + " contendo NF-e´s emitidas por: " + A.NomeEmpresa + " - CNPJ: " + A.CnpjEmpresa;
  // Only the accountant's subject names the month: with MesReferencia "03/2024" it ends in " do
  // mês: 03/2024".
  if (!ArquivoCliente) Assunto += " do mês: " + A.MesReferencia;
  return Assunto;
}

std::string CorpoHtmlArquivosEmail(const TArquivosEmail& A, bool ArquivoCliente) {
  constexpr const char* Importante = "<b>*** IMPORTANTE: e-mail gerado por sistema, favor não responder ***</b><br>";
  // The html, body and two FONT tags opened here stay open through either branch and are closed in
  // the return, so a new branch must not close them.
  std::string Corpo = "<html><body><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=2><p>Segue em anexo arquivo" +
                      Plural(A) + " das ";
  // The customer's version names the recipient and gives no period; the accountant's gives
  // MesReferencia and no recipient.
  if (ArquivoCliente) {
    Corpo += "<b>Notas Fiscais Eletrônicas</b> emitidas pela empresa abaixo: <br>- Empresa: <b>" + A.NomeEmpresa +
             "</b><br>- CNPJ...: <b>" + A.CnpjEmpresa + "</b><br><br>Para:<br>- Empresa: <b>" + A.NomeCliente +
             "</b><br><br>" + Importante +
             "<b>Em caso de dúvidas, entre com contato diretamente com o emissor das notas fiscais</b>.<br><br><br>";
  } else {
    Corpo += "<b>Notas Fiscais Eletrônicas</b> emitidas pelo seu cliente abaixo: <br>- Empresa: <b>" + A.NomeEmpresa +
             "</b><br>- CNPJ...: <b>" + A.CnpjEmpresa + "</b><br>- Periodo: <b>" + A.MesReferencia + "</b><br>" +
             Importante + "<b>Em caso de dúvidas, entre com contato diretamente com seu cliente</b>.<br><br><br>";
  }
  // Credito is placed inside the open FONT tags, so it takes their face and size unless it brings
  // its own.
  return Corpo + A.Credito + "</FONT></FONT></body></html>";
}
