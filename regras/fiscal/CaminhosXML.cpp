#include "regras/fiscal/CaminhosXML.h"

#include "fiscal/core/Conversao.h"
#include "platform/base/TextoLivre.h"
#include "regras/fiscal/ConversoesDFe.h"

std::string PastaDoMes(std::string_view Pasta, TDateTime Data) {
  return std::string(Pasta) + "/" + FormatDateTime("yyyy-mm", Data) + "/";
}

std::string NomeArquivoXMLNFe(std::string_view ChaveNFe) { return std::string(ChaveNFe) + "-nfe.xml"; }

std::string MontaCaminhoXMLNFe(std::string_view Pasta, TDateTime DataEmissao, std::string_view ChaveNFe) {
  return PastaDoMes(Pasta, DataEmissao) + NomeArquivoXMLNFe(ChaveNFe);
}

std::string MontaCaminhoXMLCancelamentoNFe(std::string_view Pasta, TDateTime DataEmissao, std::string_view ChaveNFe) {
  return PastaDoMes(Pasta, DataEmissao) + std::string(ChaveNFe) + "-can.xml";
}

std::string MontaCaminhoXMLMDFe(std::string_view Pasta, TDateTime DataEmissao, std::string_view ChaveMDFe) {
  constexpr size_t TamanhoChave = 44;
  const bool SoDigitos = ChaveMDFe.find_first_not_of("0123456789") == std::string_view::npos;
  if (ChaveMDFe.size() != TamanhoChave || !SoDigitos) return "";
  return PastaDoMes(Pasta, DataEmissao) + std::string(ChaveMDFe) + "-mdfe.xml";
}

std::string MontaCaminhoXMLCCe(std::string_view Pasta, TDateTime DataEvento, std::string_view ChaveNFe,
                               int NumeroSequenciaCCe) {
  return PastaDoMes(Pasta, DataEvento) + std::string(ChaveNFe) + "-" + std::to_string(NumeroSequenciaCCe) +
         "-cce.xml";
}

std::string MontaCaminhoXMLNFeDaCCe(std::string_view Pasta, TDateTime DataEmissaoNF, std::string_view ChaveNFe) {
  return MontaCaminhoXMLNFe(Pasta, DataEmissaoNF, ChaveNFe);
}

std::string MontaCaminhoXMLNFeEntrada(std::string_view PastaEntrada, TDateTime DataEmissao, std::string_view ChaveNFe) {
  if (PastaEntrada.empty()) return "";
  return MontaCaminhoXMLNFe(PastaEntrada, DataEmissao, ChaveSomenteDigitos(ChaveNFe));
}

std::string MontaCaminhoXMLInutilizacao(std::string_view Pasta, std::string_view SiglaEstado, std::string_view Cnpj,
                                        int Ano, int Modelo, int Serie, int NotaInicial, int NotaFinal) {
  return std::string(Pasta) + "/Inutilizadas/" + PreencheComZerosAEsquerda(ConverteSiglaUfEmCodigo(SiglaEstado), 2) +
         PreencheComZerosAEsquerda(Ano % 100, 2) + SomenteDigitosDocumento(Cnpj) +
         PreencheComZerosAEsquerda(Modelo, 2) + PreencheComZerosAEsquerda(Serie, 3) +
         PreencheComZerosAEsquerda(NotaInicial, 9) + PreencheComZerosAEsquerda(NotaFinal, 9) + "-procInutNFe.xml";
}
