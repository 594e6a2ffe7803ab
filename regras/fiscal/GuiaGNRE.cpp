/*
 * Turns company, invoice and caller values into the flat field set of one GNRE guide, and composes
 * the name, path and log text used for its result. MontaCamposGuiaGNRE is the entry for the guide
 * and leans on the small formatters for identification, municipality and address. The naming
 * functions form a second, separate path: the path builder puts the file name behind a month
 * folder. Nothing here keeps state or reads a dataset, so each result depends on the arguments
 * alone.
 */
#include "regras/fiscal/GuiaGNRE.h"

#include "platform/base/TextoLivre.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/EmissaoNFe.h"
#include "regras/fiscal/TransmissaoNFe.h"

namespace {

constexpr size_t MaximoDigitosRecibo = 50;

// Only an exact "S" reads as required; an empty value or a lower-case "s" gives "NÃO".
std::string SimNaoGNRE(std::string_view Exige) { return Exige == "S" ? "SIM" : "NÃO"; }

std::string SemBrancosGNRE(std::string Texto) {
  std::erase(Texto, ' ');
  return Texto;
}

}  // namespace

TIdentificacaoGNRE IdentificacaoGNRE(std::string_view CNPJ, std::string_view CPF) {
  // The kind is chosen after the punctuation is stripped, so a CNPJ column holding nothing but a
  // mask counts as absent. With both documents missing the result is kind 2 with an empty
  // Documento.
  std::string Documento = SomenteDigitosDocumento(CNPJ);
  if (!Documento.empty()) return {.Tipo = 1, .Documento = Documento};
  return {.Tipo = 2, .Documento = SomenteDigitosDocumento(CPF)};
}

std::string MunicipioGNRE(int CodigoMunicipio) { return PreencheComZerosAEsquerda(CodigoMunicipio, 5); }

std::string EnderecoGNRE(std::string_view Endereco, std::string_view Numero, std::string_view Complemento) {
  std::string Texto(Endereco);
  if (!Numero.empty()) Texto += ", " + std::string(Numero);
  if (!Complemento.empty()) Texto += " - " + std::string(Complemento);
  return Texto;
}

TCamposGuiaGNRE MontaCamposGuiaGNRE(const TEmitenteGNRE& Emitente, const TNotaGNRE& Nota,
                                    const TValoresGNRE& Valores) {
  TCamposGuiaGNRE G;
  G.UfFavorecida = Nota.UF;
  G.Receita = Valores.Receita;
  G.Emitente = IdentificacaoGNRE(Emitente.CNPJ, Emitente.CPF);
  G.DocOrigem = std::to_string(Nota.CodigoNota);
  // The identifier repeats the origin document, so invoice 1234 gives "1234" in both fields,
  // without zero padding.
  G.IdentificadorGuia = G.DocOrigem;
  G.Valor = Valores.Valor;
  G.Vencimento = Valores.Vencimento;
  G.Pagamento = Valores.Pagamento;
  G.Convenio = std::to_string(Valores.Convenio);
  G.RazaoSocialEmitente = Emitente.Nome;
  G.InscricaoEstadualEmitente = SomenteDigitosDocumento(Emitente.InscrEstad);
  G.EnderecoEmitente = EnderecoGNRE(Emitente.Endereco, Emitente.Numero, Emitente.Complemento);
  G.MunicipioEmitente = MunicipioGNRE(Emitente.CodigoMunicipio);
  G.UfEmitente = Emitente.SiglaEstados;
  G.CepEmitente = SomenteDigitosDocumento(Emitente.CEP);
  // The phone also loses its blanks, so an area code set apart by a space joins the number.
  G.TelefoneEmitente = SemBrancosGNRE(SomenteDigitosDocumento(Emitente.Telefone));
  G.Destinatario = IdentificacaoGNRE(Nota.CNPJ, Nota.CPF);
  G.InscricaoEstadualDestinatario = SomenteDigitosDocumento(Nota.InscEstadual);
  G.RazaoSocialDestinatario = Nota.NomeCliente;
  G.MunicipioDestinatario = MunicipioGNRE(Nota.CodigoMunicipio);
  G.Periodo = Valores.Periodo;
  // Only month and year of the reference date are used: 15/03/2024 gives Mes "03" and Ano 2024,
  // and the day is dropped.
  const TDataDecomposta Referencia = DecodeDate(Valores.Referencia);
  G.Mes = PreencheComZerosAEsquerda(Referencia.Mes, 2);
  G.Ano = Referencia.Ano;
  G.Parcela = Valores.Parcela;
  return G;
}

bool ReciboGNREValido(std::string_view Recibo) {
  return DigitosEntre(Recibo, 1, MaximoDigitosRecibo);
}

std::string NomeArquivoGNRE(int Serie, int CodigoNota, int Receita, std::string_view Recibo) {
  // Series 1, invoice 1234, revenue code 100099 and receipt 555 give
  // "GNRE-001-000001234-100099-555.xml". The receipt is joined exactly as given, which is why
  // ReciboGNREValido exists to be asked first.
  return "GNRE-" + PreencheComZerosAEsquerda(Serie, 3) + "-" + PreencheComZerosAEsquerda(CodigoNota, 9) + "-" +
         PreencheComZerosAEsquerda(Receita, 6) + "-" + std::string(Recibo) + ".xml";
}

std::string MontaCaminhoArquivoGNRE(std::string_view Raiz, TDateTime DataRecebimento, int Serie,
                                    int CodigoNota, int Receita, std::string_view Recibo) {
  // The name is appended with no separator, so the folder text has to end with its own.
  return PastaDoMes(Raiz, DataRecebimento) + NomeArquivoGNRE(Serie, CodigoNota, Receita, Recibo);
}

std::string MontaLogLoteGNRE(const TRespostaLoteGNRE& R) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(R.Ambiente)) + LinhaLogDFe(RotuloVersaoAplicativo, R.Versao) +
         LinhaLogDFe(RotuloStatus, std::to_string(R.Codigo) + " - " + R.Descricao) +
         LinhaLogDFe(RotuloRecibo, R.Recibo) +
         LinhaLogDFe(RotuloDataHoraRecebimento, FormatDateTime("dd/mm/yyyy - hh:nn:ss", R.Recebimento));
}

std::string MontaLogConfigUFGNRE(const TRespostaConfigUFGNRE& R) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(R.Ambiente)) + LinhaLogDFe(RotuloVersaoAplicativo, R.Versao) +
         LinhaLogDFe(RotuloStatus, std::to_string(R.Codigo) + " - " + R.Descricao) +
         LinhaLogDFe("Estado...........: ", R.UF) + LinhaLogDFe("Exige UF Favorec.: ", SimNaoGNRE(R.ExigeUfFavorecida)) +
         LinhaLogDFe("Exige Cód Receita: ", SimNaoGNRE(R.ExigeReceita));
}
