// The motive texts of PEFISA's returns: the codes each kind lists, then the
// text of every code.
#include <algorithm>
#include <span>

#include "boleto/banks/Pefisa.h"

namespace {

constexpr int AlegacaoDoSacado[] = {9238, 9239};
constexpr int AlteracaoDadosRejeitados[] = {9052, 9104, 9113, 9114, 9230, 9250, 9251,
                                            9252, 9253, 9254, 9255, 9258, 9259, 9260,
                                            9261, 9262, 9263, 9264, 9265, 9266, 9267};
constexpr int BaixadoViaArquivo[] = {0};
constexpr int BaixaPorProtesto[] = {9203};
constexpr int BaixaSimples[] = {9202, 9237};
constexpr int CustasEdital[] = {9207};
constexpr int CustasProtesto[] = {9206};
constexpr int CustasSustacaoJudicial[] = {9208};
constexpr int DespesasProtesto[] = {9205};
constexpr int DespesasSustacaoProtesto[] = {9204};
constexpr int LiquidadoEmCartorio[] = {9201};
constexpr int ProtestoRejeitado[] = {9108, 9109, 9110};
constexpr int Liquidado[] = {9105, 9210, 9216, 9217, 9218, 9219, 9223};
constexpr int LiquidadoParcialmente[] = {9105, 9216, 9217, 9218, 9219, 9223};
constexpr int RegistroRecusado[] = {
    9000, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009, 9010, 9011, 9012, 9013,
    9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021, 9022, 9023, 9052, 9081, 9084, 9085,
    9086, 9087, 9089, 9090, 9091, 9092, 9093, 9097, 9098, 9099, 9100, 9101, 9103, 9104,
    9106, 9230, 9232, 9233, 9234, 9235, 9236, 9240, 9250, 9251, 9252, 9254, 9255, 9258,
    9259, 9260, 9261, 9262, 9263, 9264, 9265, 9266, 9267, 9999};
constexpr int TarifaExtratoPosicao[] = {9213, 9222};
constexpr int TituloSustadoJudicialmente[] = {0};

// The second lookup: codes that any kind may carry.
constexpr int QualquerTipo[] = {9024, 9025, 9026, 9027, 9028, 9029, 9030, 9031, 9032, 9033, 9034,
                                9035, 9036, 9037, 9038, 9040, 9041, 9042, 9045, 9046, 9047, 9049,
                                9050, 9051, 9052, 9053, 9054, 9055, 9056, 9057, 9058, 9059, 9060,
                                9062, 9063, 9064, 9065, 9066, 9067, 9068, 9070, 9071, 9072, 9073,
                                9074, 9075, 9078, 9079, 9083, 9107, 9224};

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  std::span<const int> Codigos;
} CodigosDoTipo[] = {
    {toRetornoAlegacaoDoSacado, AlegacaoDoSacado},
    {toRetornoAlteracaoDadosRejeitados, AlteracaoDadosRejeitados},
    {toRetornoBaixadoViaArquivo, BaixadoViaArquivo},
    {toRetornoBaixaPorProtesto, BaixaPorProtesto},
    {toRetornoBaixaSimples, BaixaSimples},
    {toRetornoCustasEdital, CustasEdital},
    {toRetornoCustasProtesto, CustasProtesto},
    {toRetornoCustasSustacaoJudicial, CustasSustacaoJudicial},
    {toRetornoDespesasProtesto, DespesasProtesto},
    {toRetornoDespesasSustacaoProtesto, DespesasSustacaoProtesto},
    {toRetornoLiquidadoEmCartorio, LiquidadoEmCartorio},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, ProtestoRejeitado},
    {toRetornoLiquidado, Liquidado},
    {toRetornoLiquidadoParcialmente, LiquidadoParcialmente},
    {toRetornoRegistroRecusado, RegistroRecusado},
    {toRetornoTarifaExtratoPosicao, TarifaExtratoPosicao},
    {toRetornoTituloSustadoJudicialmente, TituloSustadoJudicialmente},
};

// A text that one kind words its own way.
constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  int Codigo;
  const char* Descricao;
} TextosDoTipo[] = {
    {toRetornoBaixadoViaArquivo, 0, "0000-Baixa comandada cliente arquivo"},
    {toRetornoTituloSustadoJudicialmente, 0, "0000-Título sustado judicialmente"},
    {toRetornoAlteracaoDadosRejeitados, 9052, "9052-Data de desconto 2 inválida"},
};

constexpr struct {
  int Codigo;
  const char* Descricao;
} Textos[] = {
    {9000, "9000-Data vencimento menor que o prazo de aceitação do título"},
    {9001, "9001-Número do documento inválido"},
    {9002, "9002-Espécie do título inválida"},
    {9003, "9003-Valor do título inválido"},
    {9004, "9004-Data de emissão inválida"},
    {9005, "9005-Data de vencimento inválida"},
    {9006, "9006-Carteira inválida"},
    {9007, "9007-Nosso número inválido"},
    {9008, "9008-Tipo de inscrição do sacado inválido"},
    {9009, "9009-CPF/CNPJ do sacado inválido"},
    {9010, "9010-Nome do sacado inválido"},
    {9011, "9011-Endereço do sacado inválido"},
    {9012, "9012-Bairro do sacado inválido"},
    {9013, "9013-Cidade do sacado inválida"},
    {9014, "9014-UF do sacado inválida"},
    {9015, "9015-Código da empresa inválido"},
    {9016, "9016-Título já cadastrado"},
    {9017, "9017-Valor de juros de mora inválido"},
    {9018, "9018-Data de juros de mora inválida"},
    {9019, "9019-Valor do desconto inválido"},
    {9020, "9020-Data do desconto inválida"},
    {9021, "9021-Valor do abatimento inválido"},
    {9022, "9022-Percentual de multa inválido"},
    {9023, "9023-Data da multa inválida"},
    {9024, "9024-Identificação do título inválida"},
    {9025, "9025-Código de ocorrência inválido"},
    {9026, "9026-Valor do IOF inválido"},
    {9027, "9027-Prazo para protesto inválido"},
    {9028, "9028-Título não encontrado"},
    {9029, "9029-Título já baixado"},
    {9030, "9030-Título já liquidado"},
    {9031, "9031-Instrução não permitida para o título"},
    {9032, "9032-Alteração de vencimento não permitida"},
    {9033, "9033-Abatimento não permitido"},
    {9034, "9034-Cancelamento de abatimento não permitido"},
    {9035, "9035-Protesto não permitido para o título"},
    {9036, "9036-Sustação de protesto não permitida"},
    {9037, "9037-Título em cartório"},
    {9038, "9038-Aceite inválido"},
    {9040, "9040-Nome do sacador avalista inválido"},
    {9041, "9041-CPF/CNPJ do sacador avalista inválido"},
    {9042, "9042-Endereço do sacador avalista inválido"},
    {9045, "9045-Data de emissão posterior ao vencimento"},
    {9046, "9046-Valor do abatimento maior ou igual ao valor do título"},
    {9047, "9047-Valor do desconto maior ou igual ao valor do título"},
    {9049, "9049-Data do desconto posterior ao vencimento"},
    {9050, "9050-Valor de desconto 2 inválido"},
    {9051, "9051-Valor de desconto 3 inválido"},
    {9052, "9052-Data de desconto inválida"},
    {9053, "9053-Data de desconto 3 inválida"},
    {9054, "9054-Tipo de pagamento inválido"},
    {9055, "9055-Valor mínimo de pagamento inválido"},
    {9056, "9056-Valor máximo de pagamento inválido"},
    {9057, "9057-Quantidade de pagamentos parciais inválida"},
    {9058, "9058-E-mail do sacado inválido"},
    {9059, "9059-Tipo de inscrição do cedente inválido"},
    {9060, "9060-CPF/CNPJ do cedente inválido"},
    {9062, "9062-Nome do cedente inválido"},
    {9063, "9063-Endereço do cedente inválido"},
    {9064, "9064-Cidade do cedente inválida"},
    {9065, "9065-UF do cedente inválida"},
    {9066, "9066-CEP do cedente inválido"},
    {9067, "9067-Código da moeda inválido"},
    {9068, "9068-Registro duplicado no arquivo"},
    {9070, "9070-Sequência do registro inválida"},
    {9071, "9071-Tipo de registro inválido"},
    {9072, "9072-Código do banco inválido"},
    {9073, "9073-Agência cobradora inválida"},
    {9074, "9074-Conta do cedente inválida"},
    {9075, "9075-Número de dias para protesto inválido"},
    {9078, "9078-Mensagem do boleto inválida"},
    {9079, "9079-Instrução de cobrança inválida"},
    {9081, "9081-Data de juros de mora anterior ao vencimento"},
    {9083, "9083-Alteração de dados não permitida"},
    {9084, "9084-Data da multa anterior ao vencimento"},
    {9085, "9085-Percentual de juros acima do permitido"},
    {9086, "9086-Percentual de multa acima do permitido"},
    {9087, "9087-Número de dias para baixa automática inválido"},
    {9089, "9089-Código de juros de mora inválido"},
    {9090, "9090-Código de multa inválido"},
    {9091, "9091-Código de desconto inválido"},
    {9092, "9092-Código de protesto inválido"},
    {9093, "9093-CEP do sacado inválido"},
    {9097, "9097-CEP não atendido pela cobrança"},
    {9098, "9098-Sacado com restrição"},
    {9099, "9099-Espécie de título não permitida para a carteira"},
    {9100, "9100-Valor do título acima do limite"},
    {9101, "9101-Valor do título abaixo do mínimo"},
    {9103, "9103-Data de vencimento superior ao prazo permitido"},
    {9104, "9104-Nosso número fora da faixa"},
    {9105, "9105-Crédito retido"},
    {9106, "9106-Carteira não permitida para a empresa"},
    {9107,
     "9107-Tamanho máximo do nosso número para cobrança direta é 10 posições + "
     "digito(layout padrao matera/bradesco)"},
    {9108, "9108-Protesto rejeitado pelo cartório"},
    {9109, "9109-Protesto sustado"},
    {9110, "9110-Protesto pendente"},
    {9113, "9113-Alteração de vencimento rejeitada"},
    {9114, "9114-Alteração de valor rejeitada"},
    {9201, "9201-Liquidação em cartório"},
    {9202, "9202-Baixa decurso prazo - banco"},
    {9203, "9203-Baixa protestado"},
    {9204, "9204-Despesas de sustação de protesto"},
    {9205, "9205-Despesas de protesto"},
    {9206, "9206-Custas de protesto"},
    {9207, "9207-Custas de edital"},
    {9208, "9208-Custas de sustação de protesto"},
    {9210, "9210-Liquidação em dinheiro"},
    {9213, "9213-Tarifa de extrato de posição"},
    {9216, "9216-Liquidação por boleto"},
    {9217, "9217-Liquidação por débito em conta"},
    {9218, "9218-Liquidação por TED"},
    {9219, "9219-Liquidação por PIX"},
    {9222, "9222-Tarifa de emissão de extrato"},
    {9223, "9223-Liquidação por STR"},
    {9224, "9224-Título em duplicidade"},
    {9230, "9230-Sacado não cadastrado na CIP"},
    {9232, "9232-Título rejeitado pela CIP"},
    {9233, "9233-Cedente não cadastrado na CIP"},
    {9234, "9234-Cedente com cadastro irregular na CIP"},
    {9235, "9235-Sacado com cadastro irregular na CIP"},
    {9236, "9236-Divergência de dados na CIP"},
    {9237, "9237-Baixa por outros motivos"},
    {9238, "9238-Pagador Rejeita Boleto"},
    {9239, "9239-Pagador Aceita Boleto"},
    {9240, "9240-Data limite de pagamento inválida"},
    {9250, "9250-Tipo de pagamento não permitido"},
    {9251, "9251-Valor mínimo maior que o valor máximo"},
    {9252, "9252-Percentual mínimo maior que o percentual máximo"},
    {9253, "9253-Alteração de tipo de pagamento não permitida"},
    {9254, "9254-Quantidade de pagamentos parciais não permitida"},
    {9255, "9255-Valor mínimo ou máximo não informado"},
    {9258, "9258-Data de desconto 2 anterior à data de desconto 1"},
    {9259, "9259-Data de desconto 3 anterior à data de desconto 2"},
    {9260, "9260-Valor de desconto 2 maior que o valor de desconto 1"},
    {9261, "9261-Valor de desconto 3 maior que o valor de desconto 2"},
    {9262, "9262-Desconto não permitido para o tipo de título"},
    {9263, "9263-Juros não permitidos para o tipo de título"},
    {9264, "9264-Multa não permitida para o tipo de título"},
    {9265, "9265-Abatimento não permitido para o tipo de título"},
    {9266, "9266-Protesto não permitido para o tipo de título"},
    {9267,
     "9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de "
     "título fatura de cartão de crédito"},
    {9999, "9999-Cep do sacado inválido"},
};

bool ContemPefisa(std::span<const int> Codigos, int Codigo) {
  return std::find(Codigos.begin(), Codigos.end(), Codigo) != Codigos.end();
}

std::string TextoPefisa(TVEZuTipoOcorrencia Tipo, int Codigo) {
  for (const auto& Proprio : TextosDoTipo)
    if (Proprio.Tipo == Tipo && Proprio.Codigo == Codigo) return Proprio.Descricao;
  for (const auto& Linha : Textos)
    if (Linha.Codigo == Codigo) return Linha.Descricao;
  return {};
}

}  // namespace

std::string TVEZuBancoPefisa::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  for (const auto& DoTipo : CodigosDoTipo)
    if (DoTipo.Tipo == Tipo && ContemPefisa(DoTipo.Codigos, CodigoMotivo))
      return TextoPefisa(Tipo, CodigoMotivo);
  if (ContemPefisa(QualquerTipo, CodigoMotivo))
    return TextoPefisa(toTipoOcorrenciaNenhum, CodigoMotivo);
  return {};
}
