/*
 * Holds three constant tables that pair a motive code with its text, one for each kind of refusal.
 * A code has meaning only together with its table: 20 is a non-numeric IOF value for an entry but
 * a missing free field for an instruction. The occurrence must therefore be known before a table
 * is chosen. The arrays are inline, so the sources that include them share one definition, and
 * they take their size from their rows.
 */
#pragma once
// Rendimento's motive texts of a refused entry, write-off and instruction,
// which Pine gives too: Pine lists before them the texts it words otherwise
// (a row without text takes a code out).
#include "boleto/banks/TabelaOcorrencias.h"

// Codes rise but leave gaps, such as 7 and 9, which have no text here; each code stands once.
// Several rows, among them 5, 14, 19, 51, 53 and 57, are worded the same in the instruction table,
// so a correction to one of them has to be made there too. A long text is split into literals that
// the language joins into one: the space that ends the first piece of 37 keeps "valor" and "do
// título" apart.
inline constexpr TMotivoOcorrencia MotivosEntradaRejeitadaRendimento[] = {
    {3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {4, "04-Sigla do Estado inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {6, "06-Código do Banco inválido"},
    {8, "08-Nome do sacado não informado"},
    {10, "10-Logradouro não informado "},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Valor de IOF não numérico"},
    {21, "21-Movimento para título não cadastrado no sistema"},
    {22, "22-Valor de desconto + abatimento maior que o valor do título"},
    {25, "25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {26, "26-Espécie de documento inválida"},
    {27, "27-Data de emissão do título inválida"},
    {28, "28-Seu número não informado"},
    {29, "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30-Valor do título não numérico ou inválido"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37,
     "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor "
     "do título"},
    {38, "38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39-Valor de abatimento não numérico"},
    {42, "42-Título já existente em nossos registros. Nosso número não aceito"},
    {43, "43-Título enviado em duplicidade nesse movimento"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa"},
    {46, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {52, "52-Sacador/Avalista não informado"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {54, "54-Banco informado não é nosso correspondente 140-142"},
    {55,
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP "
     "cadastradas"},
    {56, "56-Nosso número no correspondente não foi informado"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido"},
    {58, "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87-Excede Prazo máximo entre emissão e vencimento"},
};

// All three codes also occur in the entry table with unrelated meanings. Code 8 here is a title in
// float, while for an entry it is a payer without a name, so reading a refused write-off with the
// wrong table gives a plausible but false reason.
inline constexpr TMotivoOcorrencia MotivosBaixaRejeitadaRendimento[] = {
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em float"},
};

// Codes 21 and 22 speak here of the state of a title the instruction refers to, not registered or
// already settled, whereas in the entry table 21 is a movement for an unknown title and 22 an
// excessive discount. Code 99 is the table's own row for an unknown occurrence in the remittance;
// it is matched like the others and is no default for codes that have no row.
inline constexpr TMotivoOcorrencia MotivosInstrucaoRejeitadaRendimento[] = {
    {4, "04-Data de vencimento não numérica ou inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Campo livre não informado"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28-Título tem instrução de cartório ativa"},
    {29, "29-Título não tem instrução de carteira ativa"},
    {30, "30-Existe instrução de não protestar, ativa para o título"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Título Descontado – Instrução não permitida para a carteira"},
    {38,
     "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência "
     "+ multa"},
    {39, "39-Título em cartório"},
    {40, "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa "},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido"},
    {99, "99-Ocorrência desconhecida na remessa"},
};
