#include "boleto/banks/RemessaBaneseBanestes.h"

#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

TEmissaoBaneseBanestes EmissaoBaneseBanestes(TVEZuResponEmissao Responsavel, const std::string& NomeBanco) {
  switch (Responsavel) {
    case tbCliEmite:
    case tbBancoNaoReemite: return {"00501", "01"};
    case tbBancoEmite:
    case tbBancoReemite: return {"00000", "21"};
    case tbBancoPreEmite:
      throw EVEZuException("O " + NomeBanco +
                           " não aceita na remessa CNAB 400 boletos pré-emitidos pelo banco "
                           "(tbBancoPreEmite).");
  }
  return {"", ""};  // a value of no kind leaves both blank
}

std::string InstrucoesBaneseBanestes(const TVEZuTitulo& Titulo) {
  const TDateTime Vencimento = Titulo.Vencimento();
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento)
    return "P6" + ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2);
  return PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) + PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
}

const char* TipoAvalistaBaneseBanestes(const TVEZuSacadoAvalista& Avalista) {
  if (Avalista.CNPJCPF.empty()) return "0";
  if (Avalista.Pessoa == pFisica) return "1";
  return Avalista.Pessoa == pJuridica ? "2" : "9";
}
