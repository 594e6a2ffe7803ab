#include "regras/fiscal/ArquivosDanfe.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/EmissaoNFe.h"

namespace {

std::string ComNomeDoCliente(std::string Nome, std::string_view NomeCliente, bool ComNomeCliente) {
  if (ComNomeCliente) Nome += " - " + Utf8::Apara(NomeCliente);
  return LimpaNomeArquivo(Nome + ".pdf");
}

}  // namespace

std::string TextoNumeroNota(std::string_view CodigoNota, std::string_view ChaveNFe, std::string_view StatusNota) {
  std::string Texto(CodigoNota);
  if (ChaveSerieSCAN(ChaveNFe)) Texto += " - SCAN ";
  if (StatusNota == "C") Texto += " (Cancelada)";
  return Texto;
}

std::string NomeArquivoPDFDanfe(std::string_view CodigoNota, std::string_view ChaveNFe, std::string_view StatusNota,
                                std::string_view NomeCliente, bool ComNomeCliente) {
  return ComNomeDoCliente("Danfe - NF-e " + TextoNumeroNota(CodigoNota, ChaveNFe, StatusNota), NomeCliente,
                          ComNomeCliente);
}

std::string MontaCaminhoPDFDanfe(std::string_view PastaDanfe, TDateTime DataEmissao, std::string_view NomeArquivo) {
  if (PastaDanfe.empty()) return std::string(NomeArquivo);
  return PastaDoMes(PastaDanfe, DataEmissao) + std::string(NomeArquivo);
}

std::string NomeArquivoPDFCCe(std::string_view CodigoNota, int NumeroSequenciaCCe, std::string_view NomeCliente,
                              bool ComNomeCliente) {
  return ComNomeDoCliente(
      "Carta Correção - NF-e " + std::string(CodigoNota) + " - Evento " + std::to_string(NumeroSequenciaCCe),
      NomeCliente, ComNomeCliente);
}

std::string MontaCaminhoPDFCCe(std::string_view PastaDanfe, TDateTime DataRecebimentoCCe, std::string_view NomeArquivo) {
  if (PastaDanfe.empty()) return "";
  return PastaDoMes(PastaDanfe, DataRecebimentoCCe) + std::string(NomeArquivo);
}

std::string MascaraCasasDecimais(int CasasDecimais) {
  std::string Mascara = "###,###,###,##0";
  if (CasasDecimais > 0) Mascara += "." + std::string(static_cast<size_t>(CasasDecimais), '0');
  return Mascara;
}

int CasasDecimaisEmpresa(int CasasDecimais) { return std::clamp(CasasDecimais, 0, 4); }

std::string TextoPeriodoArquivos(TDateTime DataInicial, TDateTime DataFinal, bool ArquivoCliente) {
  if (DataInicial == 0) return "";
  if (!ArquivoCliente) return FormatDateTime("mm_yyyy", DataInicial);
  if (DataInicial == DataFinal) return FormatDateTime("dd_mm_yyyy", DataFinal);
  if (FormatDateTime("mm_yyyy", DataInicial) == FormatDateTime("mm_yyyy", DataFinal))
    return FormatDateTime("dd", DataInicial) + " a " + FormatDateTime("dd", DataFinal) + " de " +
           FormatDateTime("mm_yyyy", DataFinal);
  return FormatDateTime("dd_mm_yyyy", DataInicial) + " a " + FormatDateTime("dd_mm_yyyy", DataFinal);
}

std::string NomeArquivoZip(std::string_view Prefixo, std::string_view NomeCliente, std::string_view Periodo) {
  std::string Nome(Prefixo);
  if (!Utf8::Apara(NomeCliente).empty()) Nome += std::string(NomeCliente) + " - ";
  return LimpaNomeArquivo(Nome + std::string(Periodo) + ".zip");
}
