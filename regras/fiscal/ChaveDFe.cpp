#include "regras/fiscal/ChaveDFe.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Conversao.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/fiscal/ConversoesDFe.h"

namespace {

// Positions Inicio (from 1) to Inicio + Quantidade - 1 of the key.
std::string PosicoesChave(std::string_view Chave, size_t Inicio, size_t Quantidade) {
  return Utf8::Copia(Chave, Inicio - 1, Quantidade);
}

// "99.999.999/9999-99" of the key's characters 7 to 20.
std::string CnpjDaChaveFormatado(std::string_view K) {
  return PosicoesChave(K, 7, 2) + "." + PosicoesChave(K, 9, 3) + "." + PosicoesChave(K, 12, 3) + "/" +
         PosicoesChave(K, 15, 4) + "-" + PosicoesChave(K, 19, 2);
}

}  // namespace

std::string FormataChaveDFe(std::string_view Chave, std::string_view Separador) {
  if (Utf8::Apara(Chave).empty()) return "";
  std::string R;
  for (size_t Grupo = 0; Grupo < 11; ++Grupo) {
    if (Grupo > 0) R += Separador;
    R += Utf8::Copia(Chave, Grupo * 4, 4);
  }
  return R;
}

std::vector<std::string> MotivosErroChaveNFe(std::string_view Chave, std::string_view SiglaUF, std::string_view Cnpj,
                                             TDateTime Emissao, int Modelo, int Serie, int Numero) {
  std::string K;
  for (char C : Chave)
    if (C != '.') K += C;
  if (Utf8::Tamanho(K) != 44) return {"A Chave da NF-e não tem 44 dígitos."};
  const std::string Estado = PosicoesChave(K, 1, 2), AnoMes = PosicoesChave(K, 3, 4),
                    CnpjChave = PosicoesChave(K, 7, 14), ModeloChave = PosicoesChave(K, 21, 2),
                    SerieChave = PosicoesChave(K, 23, 3), NumeroChave = PosicoesChave(K, 26, 9);
  const int64_t CodigoEstado = StrToInteiro(Estado), ModeloLido = StrToInteiro(ModeloChave),
                SerieLida = StrToInteiro(SerieChave), NumeroLido = StrToInteiro(NumeroChave);
  std::vector<std::string> Motivos;
  if (CodigoEstado != ConverteSiglaUfEmCodigo(SiglaUF))
    Motivos.push_back("Estado do fornecedor difere da Chave da NF-e: " +
                      ConverteCodigoUfEmSigla(static_cast<int>(CodigoEstado)));
  if (AnoMes != FormatDateTime("yymm", Emissao))
    Motivos.push_back("Mês/Ano de Emissão difere da Chave da NF-e: " + PosicoesChave(K, 5, 2) + "/" +
                      PosicoesChave(K, 3, 2));
  if (CnpjChave != SomenteDigitosDocumento(Cnpj))
    Motivos.push_back("CNPJ difere da Chave da NF-e: " + CnpjDaChaveFormatado(K));
  if (ModeloLido != Modelo) Motivos.push_back("Modelo difere da Chave da NF-e: " + ModeloChave);
  if (SerieLida != Serie) Motivos.push_back("Série difere da Chave da NF-e: " + SerieChave);
  if (NumeroLido != Numero) Motivos.push_back("Número difere da Chave da NF-e: " + NumeroChave);
  if (!Motivos.empty()) return Motivos;
  int Digito = 0;
  if (!CalculaDigitoChaveAcesso(Digito, PosicoesChave(K, 1, 43)) || PosicoesChave(K, 44, 1) != std::to_string(Digito))
    Motivos.push_back("Erro no digito verificador da NF-e.");
  return Motivos;
}

std::string MensagemErroChaveNFe(const std::vector<std::string>& Motivos) {
  std::string R = "Erro na Chave da NF-e.\r";
  for (const std::string& M : Motivos) R += "\r" + M;
  return R;
}
