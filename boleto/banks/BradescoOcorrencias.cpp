#include <cctype>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EstiloBradesco.h"
#include "boleto/banks/MotivosEstiloBradesco.h"
#include "boleto/banks/TabelaOcorrencias.h"

// The family's return codes are the shared ones (EstiloBradesco), with its
// own text of CNAB 240 code 43; its motive texts are its own.

namespace {

// Motives by occurrence kind.

// Entry confirmed; its "P" motives are not numbers and have their own texts.
constexpr struct {
  const char* Codigo;
  const char* Descricao;
} MotivosPix[] = {
    {"P1", "P1-Registrado com QR CODE PIX"},
    {"P2", "P2-Registrado sem QR CODE PIX"},
    {"P3", "P3-Chave Pix Inválida"},
    {"P4", "P4-Chave Pix sem Cadastro no DICT"},
    {"P5", "P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {"P6", "P6-Identificador (TXID) em Duplicidade"},
    {"P7", "P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {"P8",
     "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo "
     "usuário recebedor"},
};

// The motives that read otherwise than the Bradesco-style list; a row
// without text is one this layout does not give.
constexpr TMotivoOcorrencia MotivosEntradaConfirmadaBradesco[] = {
    {45, "45-Nome do Pagador inválido"},
    {46, "46-Tipo/num. de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {53, "53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {54, "54-Beneficiário Final não informado"},
    {69, "69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {89, "89-Email pagador nao enviado - Titulo com debito automatico"},
    {90, "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
};

// From motive 07 on the texts carry no code.
// The motives that read otherwise than the Bradesco-style list; a row
// without text is one this layout does not give.
constexpr TMotivoOcorrencia MotivosEntradaRejeitadaBradesco[] = {
    {46, "Tipo/numero inscricao pagador invalido"},
    {47, "Endereco pagador nao informado"},
    {69, "Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Cedente nao autorizado pelo pagador"},
};

// Of a refused change of other data, those that read otherwise.
constexpr TMotivoOcorrencia MotivosAlteracaoRejeitadaBradesco[] = {
    {46, "46-Tipo/número de inscrição do pagador inválidos"},
    {53, "53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {54, "54-Beneficiário Final não informado"},
    {88, "88-E-mail Pagador não lido no prazo 5 dias"},
    {91, "91-E-mail Pagador não recebido"},
};

constexpr TMotivoOcorrencia MotivosBaixadoAgenciaBradesco[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};

constexpr TMotivoOcorrencia MotivosBaixadoViaArquivoBradesco[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};

// Motive 77 is the bank's "70-" text.
constexpr TMotivoOcorrencia MotivosBaixaRejeitadaBradesco[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

// The motives that read otherwise than the Bradesco-style list; a row
// without text is one this layout does not give.
constexpr TMotivoOcorrencia MotivosInstrucaoRejeitadaBradesco[] = {
    {45, "45-Nome do Pagador não informado"},
    {46, "46-Tipo/número de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {53, "53-Tipo de inscrição do Beneficiário Final inválidos"},
};

// Fees and costs debited: those that read otherwise than the Bradesco-style
// list.
constexpr TMotivoOcorrencia MotivosTarifasBradesco[] = {
    {5, "05-Tarifa de outras instruções"},
    {14, "14-Tarifa título pago compensação"},
    {16, "16-Tarifa alteração de vencimento"},
    {21, "21-Tarifa título pago CICS"},
    {23, "23-Tarifa título pago terminal gerencial serviços"},
    {24, "24-Tarifa título pago Pag-Contas"},
    {26, "26-Tarifa título débito postagem"},
    {29, "29-Tarifa título pago terminal multifunção"},
    {35, "35-Tarifa título pago subcentro"},
    {36, "36-Tarifa título pago cartão de crédito"},
    {37, "37-Tarifa título pago compensação eletrônica"},
    {38, "38-Tarifa título baixado pago em cartório"},
    {39, "39-Tarifa título baixado acerto banco"},
    {42, "42-Tarifa título baixado judicialmente"},
    {45, "45-Tarifa título baixado conforme pedido"},
    {47, "47-Tarifa título baixado para devolução"},
    {48, "48-Tarifa título baixado franco pagamento"},
    {49, "49-Tarifa título baixado sustado/retirado de cartório"},
    {50, "50-Tarifa título baixado sustado sem remessa a cartório"},
    {59, "59-Tarifa fornecimento papeleta semipreenchida"},
    {60, "60-Acondicionador de papeletas (RPB)"},
    {61, "61-Acondicionador de papeletas (RPB) personalizado"},
    {64, "64-Fornecimento de softwares de transmissão"},
    {65, "65-Fornecimento de softwares de consulta"},
    {66, "66-Fornecimento micro completo"},
    {67, "67-Fornecimento modem"},
    {68, "68-Fornecimento de máquina fax"},
    {69, "69-Fornecimento de máquinas óticas"},
    {70, "70-Fornecimento de impressoras"},
    {73, "73-Tarifa emissão de contra recibo"},
    {74, "74-Tarifa emissão 2ª via papeleta"},
    {76, "76-Arquivo de títulos a vencer mensal"},
    {79, "79-Canalização de crédito"},
    {80, "80-Cadastro de mensagem fixa"},
    {82, "82-Tarifa registro título débito automático"},
    {83, "83-Tarifa rateio de crédito"},
    {87, "87-Relatório fluxo de pagamento"},
    {88, "88-Emissão extrato movimentação carteira"},
    {89, "89-Mensagem campo local de pagamento"},
    {90, "90-Emissão extrato de títulos vencidos"},
    {91, "91-Emissão extrato de títulos baixados"},
    {92, "92-Tarifa título pago banco correspondente"},
    {93, "93-Tarifa registro de título escritural"},
    {94, "94-Tarifa título pago caixa eletrônico"},
    {95, "95-Tarifa título pago mobile"},
    {96, "96-Tarifa registro/pagamento outras mídias"},
    {100, "100-Arquivo retorno antecipado"},
    {101, "101-Arquivo retorno hora a hora"},
    {102, "102-Tarifa agendamento débito automático"},
    {103, "103-Tarifa tentativa de consulta débito automático"},
    {104, "104-Tarifa crédito on-line"},
    {105, "105-Tarifa agendamento rateio de crédito"},
    {106, "106-Tarifa emissão aviso de rateio"},
};

constexpr TMotivoOcorrencia MotivosDesagendamentoBradesco[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo Pagador e baixado, conforme negociação"},
};

constexpr TMotivoOcorrencia MotivosCepIrregularBradesco[] = {
    {48, "48-CEP invalido"},
};

constexpr TMotivoOcorrencia MotivosLiquidadoBradesco[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};

constexpr TMotivoOcorrencia MotivosLiquidadoSemRegistro[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

constexpr TMotivoOcorrencia MotivosDoPagador[] = {
    {78, "78-Pagador alega que faturamento e indevido"},
    {116, "116-Pagador aceita/reconhece o faturamento"},
};

constexpr TMotivosDoTipo MotivosBradesco[] = {
    {toRetornoRegistroConfirmado, MotivosEntradaConfirmadaBradesco, MotivosEntradaConfirmadaEstiloBradesco},
    {toRetornoRegistroRecusado, MotivosEntradaRejeitadaBradesco, MotivosEntradaRejeitadaEstiloBradesco},
    {toRetornoAlteracaoOutrosDadosRejeitada, MotivosAlteracaoRejeitadaBradesco,
     MotivosAlteracaoRejeitadaEstiloBradesco},
    {toRetornoBaixadoInstAgencia, MotivosBaixadoAgenciaBradesco},
    {toRetornoBaixadoViaArquivo, MotivosBaixadoViaArquivoBradesco},
    {toRetornoBaixaRejeitada, MotivosBaixaRejeitadaBradesco},
    {toRetornoComandoRecusado, MotivosInstrucaoRejeitadaBradesco, MotivosInstrucaoRejeitadaEstiloBradesco},
    {toRetornoDebitoTarifas, MotivosTarifasBradesco, MotivosTarifasEstiloBradesco},
    {toRetornoDesagendamentoDebitoAutomatico, MotivosDesagendamentoBradesco},
    {toRetornoEntradaRejeitaCEPIrregular, MotivosCepIrregularBradesco},
    {toRetornoLiquidado, MotivosLiquidadoBradesco},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidadoSemRegistro},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidadoSemRegistro},
    {toRetornoOcorrenciasDoSacado, MotivosDoPagador},
};

// Every occurrence of De, in any letter case, replaced by Para.
std::string TrocaSemCaixa(std::string Texto, const std::string& De, const std::string& Para) {
  std::string Minusculo = Texto;
  for (char& C : Minusculo) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  std::string Procurado = De;
  for (char& C : Procurado) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  for (size_t Posicao = Minusculo.find(Procurado); Posicao != std::string::npos;
       Posicao = Minusculo.find(Procurado, Posicao + Para.size())) {
    Texto.replace(Posicao, De.size(), Para);
    Minusculo.replace(Posicao, De.size(), Para);
  }
  return Texto;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoBradesco::ConverteCodigoParaOcorrencia(int Codigo) {
  return CodigoParaOcorrenciaBradesco(Boleto().LayoutRemessa, Codigo);
}

std::string TVEZuBancoBradesco::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return OcorrenciaParaCodigoBradesco(Boleto().LayoutRemessa, Tipo);
}

std::string TVEZuBancoBradesco::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return DescreveOcorrenciaBradesco(*this, Boleto().LayoutRemessa, Tipo, t43BeneficiarioFinal);
}

std::string TVEZuBancoBradesco::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                            const std::string& CodigoMotivo) {
  if (Tipo == toRetornoRegistroConfirmado)
    for (const auto& Motivo : MotivosPix)
      if (CodigoMotivo == Motivo.Codigo) return Motivo.Descricao;
  const int Codigo = static_cast<int>(InteiroDoTexto(CodigoMotivo).value_or(999));
  if (const char* Descricao = ProcuraMotivo(MotivosBradesco, Tipo, Codigo)) return Descricao;
  return CodigoMotivo + " - Outros Motivos";
}

std::string TVEZuBancoQITechSCD::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                             const std::string& CodigoMotivo) {
  const std::string Texto = TVEZuBancoBradesco::DescreveMotivoRejeicaoTexto(Tipo, CodigoMotivo);
  return TrocaSemCaixa(TrocaSemCaixa(Texto, "Bradesco Expresso", "QI Tech"), "Bradesco", "QI Tech");
}
